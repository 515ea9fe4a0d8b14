#include "Game/Core/Database/DatabaseManager.h"

#include "Engine/Core/Strings.h"
#include "Engine/Data/Cipher.h"
#include "Engine/Data/Files.h"
#include "Game/Core/Database/EncryptionHelper.h"
#include "Game/Core/Database/FileManager.h"

namespace Velkor {
namespace {

std::string GoodCopyOf(const std::string& fileName) {
    return fileName + ".good";
}

/// Holds a record's content while its damaged file is being moved aside.
std::string ReplacementOf(const std::string& fileName) {
    return fileName + ".restored";
}

std::string FreeNameForDamaged(Files& files, const std::string& fileName) {
    for (int number = 1;; ++number)
        if (std::string name = fmt::format("{}.damaged-{}", fileName, number); !files.Exists(name))
            return name;
}

/// Tries twice, so that a passing failure does not count against a good file.
std::optional<std::string> Read(const std::string& fileName) {
    try {
        return FileManager::Storage().Read(fileName).value_or("");
    } catch (const FileError&) {
        return FileManager::TryLoadFromFile(fileName);
    }
}

bool Holds(const std::string& fileName, const std::string& text) {
    try {
        return FileManager::Storage().Read(fileName) == text;
    } catch (const FileError&) {
        return false;
    }
}

/// Neither synced nor atomic, which would double the cost of a save: it is written only while the file itself is good.
void KeepGoodCopy(const std::string& fileName, const std::string& text) {
    const std::string copy = GoodCopyOf(fileName);
    if (Holds(copy, text))
        return;
    FileManager::Change(copy, [&](Files& files) {
        files.Remove(copy);
        files.Append(copy, text);
    });
}

} // namespace

void DatabaseManager::Load(const std::string& fileName, const Parser& parse) {
    std::optional<std::string> text = Read(fileName);
    if (text && text->empty()) {
        // The last run may have ended between moving a damaged file aside and putting its replacement in place.
        text = Read(ReplacementOf(fileName)).value_or("");
        if (text->empty())
            return;
        FileManager::Change(fileName, [&](Files& files) { files.Rename(ReplacementOf(fileName), fileName); });
    }
    if (text && Parse(fileName, *text, parse))
        KeepGoodCopy(fileName, *text);
    else if (FileManager::IsUsableStoragePath(Runtime::Get<Files>().Folder()))
        Recover(fileName, parse);
}

bool DatabaseManager::TryLoad(const std::string& fileName, const Parser& parse) {
    const std::optional<std::string> text = Read(fileName);
    return text && (text->empty() || Parse(fileName, *text, parse));
}

bool DatabaseManager::Save(const std::string& fileName, const Json& json) {
    const std::string text = Encode(json.ToText());
    // Some records are saved every second whether they changed or not, and reading is far cheaper than syncing.
    const bool isSaved = _damaged.contains(fileName)
                             ? ReplaceDamaged(fileName, text)
                             : Holds(fileName, text) || FileManager::WriteToFile(fileName, text);
    if (isSaved)
        KeepGoodCopy(fileName, text);
    return isSaved;
}

bool DatabaseManager::Parse(const std::string& fileName, const std::string& text, const Parser& parse) const {
    try {
        const std::string json = Decode(text);
        parse(Trim(json).empty() ? Json() : Json::Parse(json, fileName));
        return true;
    } catch (const DataError& error) {
        Log::Error("The save file {} is damaged: {}", fileName, error.what());
        return false;
    }
}

void DatabaseManager::Recover(const std::string& fileName, const Parser& parse) {
    _damaged.insert(fileName);
    const std::string copy = GoodCopyOf(fileName);
    const std::optional<std::string> text = Read(copy);
    if (text && !text->empty() && Parse(copy, *text, parse)) {
        Log::Warning("{} is taken from its last good copy.", fileName);
        ReplaceDamaged(fileName, *text);
        return;
    }
    Log::Warning("{} has no good copy, and starts anew.", fileName);
    // While the disk refuses to read, the files may well be sound: they stay until the record has to be saved.
    if (text)
        ReplaceDamaged(fileName, "");
}

bool DatabaseManager::ReplaceDamaged(const std::string& fileName, const std::string& text) {
    return FileManager::Change(fileName, [&](Files& files) {
        if (!text.empty())
            files.Replace(ReplacementOf(fileName), text);
        if (files.Exists(fileName)) {
            const std::string aside = FreeNameForDamaged(files, fileName);
            files.Rename(fileName, aside);
            Log::Warning("The damaged {} is kept as {}.", fileName, aside);
        }
        if (!text.empty())
            files.Rename(ReplacementOf(fileName), fileName);
        _damaged.erase(fileName);
    });
}

EncryptedDatabaseManager::EncryptedDatabaseManager(const DatabaseSettings& settings)
    : _encryptionKey(settings.encryptionKey) {
    if (_encryptionKey.size() != Cipher::KeySize)
        throw DataError(fmt::format("The setting encryptionKey must be {} bytes long", Cipher::KeySize));
}

std::string EncryptedDatabaseManager::Encode(std::string json) const {
    return EncryptionHelper::EncryptString(json, _encryptionKey);
}

std::string EncryptedDatabaseManager::Decode(const std::string& text) const {
    return EncryptionHelper::DecryptString(text, _encryptionKey);
}

} // namespace Velkor
