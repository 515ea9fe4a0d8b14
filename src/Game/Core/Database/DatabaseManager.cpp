/*
 * Turns saves into files without making a frame wait for the disk. `Save` keeps the encoded text,
 * the end of the frame hands all such texts to a job of `Files`, and what the job did comes back
 * through `_outcome`, which `Tell` logs. Only the mail is shared under a lock; the game thread
 * touches the rest of the writer's state when the writer is idle. `Load` first finishes all
 * pending writes, then tries the file, its replacement and its good copy in turn.
 */
#include "Game/Core/Database/DatabaseManager.h"

#include "Engine/Core/Strings.h"
#include "Engine/Data/Cipher.h"
#include "Engine/Data/Files.h"
#include "Game/Core/Database/EncryptionHelper.h"
#include "Game/Core/Database/FileManager.h"

namespace Velkor {
namespace {

/// Holds, between its writing and its removal, all the records that one frame saved.
constexpr const char* JournalName = "Records.journal";
constexpr double SecondsBetweenFailureLogs = 60;
/// A good copy costs a sync of its own, and some records are saved every second: it may lag behind by this much.
constexpr double SecondsBetweenGoodCopies = 60;

std::string GoodCopyOf(const std::string& fileName) {
    return fileName + ".good";
}

/// Holds a record's content while its damaged file is being moved aside.
std::string ReplacementOf(const std::string& fileName) {
    return fileName + ".restored";
}

// Takes the first free number, so an earlier damaged file is never overwritten: with `.damaged-1`
// present the name ends in `.damaged-2`.
std::string FreeNameForDamaged(Files& files, const std::string& fileName) {
    for (int number = 1;; ++number)
        if (std::string name = fmt::format("{}.damaged-{}", fileName, number); !files.Exists(name))
            return name;
}

/// Tries twice, so that a passing failure does not count against a good file.
std::optional<std::string> Read(const std::string& fileName) {
    // Callers tell three results apart: a text, an empty text for a file that is absent or empty,
    // and nothing when reading failed.
    try {
        return FileManager::Storage().Read(fileName).value_or("");
    } catch (const FileError&) {
        return FileManager::TryLoadFromFile(fileName);
    }
}

/// The folder itself refuses a name that leads out of it.
bool IsRecordName(const std::string& name) {
    return name.ends_with(".json");
}

} // namespace

DatabaseManager::DatabaseManager() : _files(Runtime::Get<Files>()) {
    // While the writer is busy `_outcome` belongs to it, so a failure may be told some frames
    // after the save that met it.
    Runtime::Current().OnPhase(Phase::EndOfFrame).Subscribe(_frames, [this] {
        if (_hasNewSaves)
            Hand();
        // No frame waits for the disk: what the writer does is told once it is done.
        if (!_files.IsBusy())
            Tell();
    });
}

DatabaseManager::~DatabaseManager() {
    if (!Runtime::Exists())
        return;
    // Even without new saves the writer must be waited for, because its job holds `this`.
    if (_hasNewSaves)
        Commit();
    else
        Settle();
}

// Leaves without calling `parse` when neither the file, its replacement nor its good copy exists,
// as for a record that was never saved.
void DatabaseManager::Load(const std::string& fileName, const Parser& parse) {
    Replay();
    // What could not be written yet is newer than the file.
    if (Commit(); _unwritten.contains(fileName) && Parse(fileName, _unwritten.at(fileName), parse))
        return;
    std::optional<std::string> text = Read(fileName);
    if (text && text->empty()) {
        // The last run may have ended between moving a damaged file aside and putting its replacement in place.
        text = Read(ReplacementOf(fileName)).value_or("");
        if (!text->empty())
            Change(fileName, [&](Files& files) { files.Rename(ReplacementOf(fileName), fileName); });
        else if (const auto copy = Read(GoodCopyOf(fileName)); copy && copy->empty())
            return;
        else {
            Log::Error("The save file {} is missing or empty", fileName);
            text.reset();
        }
    }
    // Only a text that has been parsed becomes the good copy. With no usable folder nothing is
    // recovered, since a failed read then says nothing about the file.
    if (text && Parse(fileName, *text, parse))
        KeepGoodCopy(fileName, *text);
    else if (FileManager::IsUsableStoragePath(Runtime::Get<Files>().Folder()))
        Recover(fileName, parse);
    Tell();
}

// Looks from newest to oldest: this frame's saves, those the disk refused, then the file. `Settle`
// empties the mail, which therefore needs no look of its own. Nothing is replayed, recovered or
// moved, and an absent file gives true without a call of `parse`.
bool DatabaseManager::TryLoad(const std::string& fileName, const Parser& parse) {
    if (const auto saved = _saved.find(fileName); saved != _saved.end())
        return Parse(fileName, saved->second, parse);
    Settle();
    if (const auto unwritten = _unwritten.find(fileName); unwritten != _unwritten.end())
        return Parse(fileName, unwritten->second, parse);
    const std::optional<std::string> text = Read(fileName);
    return text && (text->empty() || Parse(fileName, *text, parse));
}

bool DatabaseManager::Save(const std::string& fileName, const Json& json) {
    // Comes first, or a journal of the last run could be written over this newer save.
    Replay();
    // Encoding happens here and not in the writer, because the base destructor still writes these
    // texts when the derived class and its key are gone. A second save of the same record in one
    // frame replaces the first.
    _saved.insert_or_assign(fileName, Encode(json.ToText()));
    _hasNewSaves = true;
    // Within a frame nothing is written yet, so the answer is whether saving has been working so
    // far. Outside a frame it is the result of the write itself.
    return Runtime::Current().IsInFrame() ? !_savingFails.Value() : Commit();
}

// The first `Settle` tells the earlier job's outcome apart, so the result covers this hand-over
// alone. `Hand` runs even without new saves, which makes the writer try again what it could not
// write before.
bool DatabaseManager::Commit() {
    Settle();
    Hand();
    return Settle();
}

void DatabaseManager::Hand() {
    _hasNewSaves = false;
    {
        const std::scoped_lock lock(_mailLock);
        // `merge` adds only names that are not there yet, so the newer text wins: mail {A: old, B:
        // old} and saves {A: new} become {A: new, B: old}.
        _saved.merge(_mail);
        _mail = std::exchange(_saved, {});
        _mailTime = Time::RealNow();
        // A job that has not taken the mail yet will find these saves in it, so a second one is
        // not queued.
        if (std::exchange(_isWriterCalled, true))
            return;
    }
    _files.Later([this] {
        std::map<std::string, std::string> saved;
        {
            const std::scoped_lock lock(_mailLock);
            // Cleared under the same lock that takes the mail; otherwise a save handed over in
            // between could lie there with no job to fetch it.
            _isWriterCalled = false;
            saved = std::exchange(_mail, {});
            _now = _mailTime;
        }
        WriteSaved(std::move(saved));
    });
}

bool DatabaseManager::Settle() {
    _files.Settle();
    const bool isSaved = Tell();
    // The game thread may now call `Change` or `KeepGoodCopy` itself, and both measure time by
    // `_now`.
    _now = Time::RealNow();
    return isSaved;
}

bool DatabaseManager::Tell() {
    Outcome outcome = std::exchange(_outcome, {});
    for (auto& [level, text] : outcome.lines)
        Log::Write(level, std::move(text));
    if (outcome.hasFailed)
        _savingFails.Set(true);
    // An outcome without any record to write leaves `isSaved` empty and proves nothing, so it does
    // not end the failing state.
    if (outcome.isSaved == true && _savingFails.Value()) {
        Log::Info("Saving works again.");
        // Lets the next failure be logged at once instead of after the rest of the minute.
        _lastFailureLogged.reset();
        _savingFails.Set(false);
    }
    return outcome.isSaved.value_or(true);
}

void DatabaseManager::WriteSaved(std::map<std::string, std::string> saved) {
    // A name in `_unwritten` is replaced even if the file already holds the new text. With X
    // waiting, Y on disk and Y saved again, skipping Y would let the old X be written over it.
    for (auto& [fileName, text] : saved)
        // Some records are saved every second whether they changed or not, and reading is far cheaper than syncing.
        if (_damaged.contains(fileName) || _unwritten.contains(fileName) || !Holds(fileName, text))
            _unwritten.insert_or_assign(fileName, std::move(text));
    WriteUnwritten();
}

// The order makes several records change together: journal, then each record, then the journal's
// removal. If the run ends midway, `Replay` writes the whole set again. If the journal itself
// fails, no record is touched, and after any failure the records not yet written wait for the next
// job.
bool DatabaseManager::WriteUnwritten() {
    if (_unwritten.empty())
        return true;
    // One record is replaced in one step anyway. A journal left by a failure must give way to what came since.
    const bool needsJournal = _unwritten.size() > 1 || _mayHaveJournal;
    bool isSaved = !needsJournal || Change(JournalName, [&](Files& files) {
        files.Replace(JournalName, ToJson(_unwritten).ToText());
        _mayHaveJournal = true;
    });
    for (auto record = _unwritten.begin(); isSaved && record != _unwritten.end();)
        if ((isSaved = Write(record->first, record->second)))
            record = _unwritten.erase(record);
    if (isSaved && _mayHaveJournal)
        Change(JournalName, [&](Files& files) {
            files.Remove(JournalName);
            _mayHaveJournal = false;
        });
    // Failing to remove the journal does not count here, as the records are in place.
    // `_mayHaveJournal` stays set, so the next write replaces the journal first.
    _outcome.isSaved = isSaved;
    return isSaved;
}

// Runs before the first load or save, so what it puts in `_unwritten` cannot displace anything
// newer.
void DatabaseManager::Replay() {
    if (std::exchange(_hasReplayed, true) || !FileManager::IsUsableStoragePath(Runtime::Get<Files>().Folder()))
        return;
    Settle();
    const std::optional<std::string> journal = Read(JournalName);
    // An unreadable journal counts as present, so that the next write puts a current one in its
    // place.
    _mayHaveJournal = !journal || !journal->empty();
    if (!journal || journal->empty())
        return;
    try {
        for (const auto& [name, text] : ParseJson<std::map<std::string, std::string>>(*journal, JournalName))
            if (IsRecordName(name))
                _unwritten.insert_or_assign(name, text);
        Log::Warning("The saves of the last frame of the last run are written again.");
    } catch (const DataError& error) {
        Log::Error("The save journal is damaged, and is set aside: {}", error.what());
        Change(JournalName, [&](Files& files) { files.Rename(JournalName, FreeNameForDamaged(files, JournalName)); });
        Tell();
        return;
    }
    // A record that the journal replaces may itself be damaged: it is kept, as a load would keep it.
    for (const auto& [name, text] : _unwritten)
        if (const auto found = Read(name); found && !found->empty() && *found != text && !IsReadable(*found))
            _damaged.insert(name);
    Commit();
}

bool DatabaseManager::Write(const std::string& fileName, const std::string& text) {
    const bool isWritten = _damaged.contains(fileName)
                               ? ReplaceDamaged(fileName, text)
                               : Change(fileName, [&](Files& files) { files.Replace(fileName, text); });
    const auto copied = _goodCopyTimes.find(fileName);
    // A record saved every second, with its copy made at 100, gets the next one at 160. The first
    // write of a run without a known copy time makes one at once. A copy that fails does not
    // change the result.
    if (isWritten && (copied == _goodCopyTimes.end() || _now - copied->second >= SecondsBetweenGoodCopies))
        KeepGoodCopy(fileName, text);
    return isWritten;
}

void DatabaseManager::KeepGoodCopy(const std::string& fileName, const std::string& text) {
    const std::string copy = GoodCopyOf(fileName);
    if (Holds(copy, text)) {
        _goodCopyTimes[fileName] = _now;
        return;
    }
    Change(copy, [&](Files& files) {
        if (_unreadCopies.contains(fileName) && files.Exists(copy)) {
            const std::string aside = FreeNameForDamaged(files, copy);
            files.Rename(copy, aside);
            _outcome.lines.emplace_back(LogLevel::Warning,
                                        fmt::format("The good copy that could not be read is kept as {}.", aside));
        }
        // Follows the rename, so a copy that could not be moved aside keeps its mark and is not
        // overwritten on the next try either.
        _unreadCopies.erase(fileName);
        files.Replace(copy, text);
        _goodCopyTimes[fileName] = _now;
    });
}

// A failed read counts as different, which leads to a write rather than a skipped save.
bool DatabaseManager::Holds(const std::string& fileName, const std::string& text) {
    try {
        return Storage().Read(fileName) == text;
    } catch (const FileError&) {
        return false;
    }
}

// A blank text passes as an empty `Json`. A `DataError` thrown by `parse` itself, for JSON that
// does not fit the record, also gives false.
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

bool DatabaseManager::IsReadable(const std::string& text) const {
    try {
        Json::Parse(Decode(text));
        return true;
    } catch (const DataError&) {
        return false;
    }
}

void DatabaseManager::Recover(const std::string& fileName, const Parser& parse) {
    // Marked before anything else, so that a later save goes through `ReplaceDamaged` even if the
    // move fails now.
    _damaged.insert(fileName);
    const std::string copy = GoodCopyOf(fileName);
    const std::optional<std::string> text = Read(copy);
    if (text && !text->empty() && Parse(copy, *text, parse)) {
        Log::Warning("{} is taken from its last good copy.", fileName);
        ReplaceDamaged(fileName, *text);
        return;
    }
    Log::Warning("{} has no good copy, and starts anew.", fileName);
    // The new record must not take the place of a copy that may still hold the player's progress.
    if (!text || !text->empty())
        _unreadCopies.insert(fileName);
    // While the disk refuses to read, the files may well be sound: they stay until the record has to be saved.
    if (text)
        ReplaceDamaged(fileName, "");
}

// The new text is complete under its own name before the damaged file moves, so `Load` can find it
// there if the run ends between the two renames. With an empty text the file is only moved aside.
// The mark goes last: after a failure the next write repeats the steps.
bool DatabaseManager::ReplaceDamaged(const std::string& fileName, const std::string& text) {
    return Change(fileName, [&](Files& files) {
        if (!text.empty())
            files.Replace(ReplacementOf(fileName), text);
        if (files.Exists(fileName)) {
            const std::string aside = FreeNameForDamaged(files, fileName);
            files.Rename(fileName, aside);
            _outcome.lines.emplace_back(LogLevel::Warning,
                                        fmt::format("The damaged {} is kept as {}.", fileName, aside));
        }
        if (!text.empty())
            files.Rename(ReplacementOf(fileName), fileName);
        _damaged.erase(fileName);
    });
}

// The first `FileError` skips the remaining operations, so callers put their bookkeeping behind
// the file call it depends on.
bool DatabaseManager::Change(const std::string& fileName, const std::function<void(Files&)>& operations) {
    try {
        operations(Storage());
        return true;
    } catch (const FileError& error) {
        if (!_lastFailureLogged || _now - *_lastFailureLogged >= SecondsBetweenFailureLogs) {
            _lastFailureLogged = _now;
            std::string path = fileName;
            try {
                path = Storage().PathOf(fileName);
            } catch (const FileError&) {
            }
            // Kept for `Tell` instead of logged, since this may run in the writer's job.
            _outcome.lines.emplace_back(LogLevel::Error,
                                        fmt::format("Failed to write to {} with exception {}", path, error.what()));
        }
        _outcome.hasFailed = true;
        return false;
    }
}

// An unusable folder throws the same error as a failing disk, so the records stay in `_unwritten`
// and are tried again.
Files& DatabaseManager::Storage() const {
    if (!FileManager::IsUsableStoragePath(_files.Folder()))
        throw FileError("No usable application storage path is available.");
    return _files;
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
