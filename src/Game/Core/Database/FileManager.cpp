/*
 * Gives whole-file reads and writes in the data folder and turns each `FileError` into a log line
 * and a plain result. Reads go through `TryLoadFromFile` and writes through `Change`; both ask
 * `Storage` for the folder inside their `try`, so an unusable folder is reported like a failed
 * operation.
 */
#include "Game/Core/Database/FileManager.h"

#include "Engine/Data/Files.h"
#include "Game/Core/Database/AnswerLater.h"

#include <filesystem>

namespace Velkor::FileManager {
namespace {

// Runs inside the catch blocks, where a second `FileError` from an unusable folder must not
// escape; the bare name is logged then.
std::string PathForMessages(std::string_view fileName) {
    try {
        return GetFullPath(fileName);
    } catch (const FileError&) {
        return std::string(fileName);
    }
}

} // namespace

bool IsUsableStoragePath(const std::string& path) {
    std::error_code error;
    // Normalising comes first, so that "/data/.." counts as the root "/" and is refused, while
    // "/data" passes.
    return !path.empty() && std::filesystem::absolute(path, error).lexically_normal().has_relative_path();
}

Files& Storage() {
    Files& files = Runtime::Get<Files>();
    if (!IsUsableStoragePath(files.Folder()))
        throw FileError("No usable application storage path is available.");
    return files;
}

std::string GetFullPath(std::string_view fileName) {
    return Storage().PathOf(fileName);
}

std::optional<std::string> TryLoadFromFile(std::string_view fileName) {
    try {
        return Storage().Read(fileName).value_or("");
    } catch (const FileError& error) {
        Log::Error("Failed to read from {} with exception {}", PathForMessages(fileName), error.what());
        return std::nullopt;
    }
}

std::string LoadFromFile(std::string_view fileName) {
    return TryLoadFromFile(fileName).value_or("");
}

bool WriteToFile(std::string_view fileName, std::string_view fileContents) {
    return Change(fileName, [&](Files& files) { files.Replace(fileName, fileContents); });
}

bool Change(std::string_view fileName, const std::function<void(Files&)>& operations) {
    try {
        // Stops at the first `FileError`. Nothing here undoes the operations that ran before it.
        operations(Storage());
        return true;
    } catch (const FileError& error) {
        Log::Error("Failed to write to {} with exception {}", PathForMessages(fileName), error.what());
        return false;
    }
}

TaskOf<std::string> LoadFromFileAsync(Owner& asker, std::string_view fileName) {
    // The file is read before `AnswerLater` is called, so the caller waits for the disk and only
    // the answer comes later.
    return AnswerLater(asker, LoadFromFile(fileName));
}

TaskOf<bool> WriteToFileAsync(Owner& asker, std::string_view fileName, std::string_view fileContents) {
    return AnswerLater(asker, WriteToFile(fileName, fileContents));
}

} // namespace Velkor::FileManager
