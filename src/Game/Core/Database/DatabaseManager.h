#pragma once

#include "Engine/Core/Reactive.h"
#include "Game/Core/Database/IDatabase.h"

#include <mutex>
#include <set>
#include <vector>

namespace Velkor {

class Files;

/// Keeps each record as a JSON file, and never loses one: see docs/saves.md.
class DatabaseManager : public IDatabase {
public:
    DatabaseManager();
    /// Writes what the frame has saved so far.
    ~DatabaseManager() override;

    /// Reads a file that was encrypted with `key`, and changes nothing on disk. A new record when that fails.
    template <IAppData T>
    T LoadDataEncrypted(std::string key) const;

    bool Commit() final;
    const Reactive<bool>& SavingFails() const final { return _savingFails; }

private:
    /// What the writer did, for the game thread to tell.
    struct Outcome {
        std::vector<std::pair<LogLevel, std::string>> lines;
        bool hasFailed = false;
        /// Whether every record that it had to write is on the disk; nothing when it had none.
        std::optional<bool> isSaved;
    };

    /// Between a record's JSON and the text of its file.
    virtual std::string Encode(std::string json) const { return json; }
    virtual std::string Decode(const std::string& text) const { return text; }

    void Load(const std::string& fileName, const Parser& parse) final;
    bool TryLoad(const std::string& fileName, const Parser& parse) final;
    bool Save(const std::string& fileName, const Json& json) final;

    /// Logs and gives false for a text that is not that record.
    bool Parse(const std::string& fileName, const std::string& text, const Parser& parse) const;
    /// Whether the text is any record at all, for files whose type is not known.
    bool IsReadable(const std::string& text) const;
    void Recover(const std::string& fileName, const Parser& parse);
    /// Finishes the saves that the last run had journaled but perhaps not written.
    void Replay();

    /// Hands the frame's saves to the writer.
    void Hand();
    /// Waits for the writer, and tells what it did.
    bool Settle();
    bool Tell();

    // The writer's: the game thread reaches these only once it has settled.
    /// Writes what the game saved, with what could not be written before.
    void WriteSaved(std::map<std::string, std::string> saved);
    bool WriteUnwritten();
    /// Moves the damaged file aside and puts `text` in its place.
    bool ReplaceDamaged(const std::string& fileName, const std::string& text);
    /// Puts one record and its good copy in place.
    bool Write(const std::string& fileName, const std::string& text);
    void KeepGoodCopy(const std::string& fileName, const std::string& text);
    /// Whether the file holds that text already.
    bool Holds(const std::string& fileName, const std::string& text);
    /// Runs file operations; a failure is counted, and logged once a minute.
    bool Change(const std::string& fileName, const std::function<void(Files&)>& operations);
    Files& Storage() const;

    Files& _files;
    /// Files that could not be moved aside yet, and so must not be overwritten.
    std::set<std::string> _damaged;
    /// Good copies that could not be read, which are moved aside before a new one is kept.
    std::set<std::string> _unreadCopies;
    /// When each good copy was last written or found current, on the machine's clock.
    std::map<std::string, double> _goodCopyTimes;
    /// Handed to the writer but not written yet because the disk failed, by file name.
    std::map<std::string, std::string> _unwritten;
    /// A journal that was not removed must not be replayed over later saves.
    bool _mayHaveJournal = false;
    /// Of the machine's clock: the log hears of failures while the game stands still, too.
    std::optional<double> _lastFailureLogged;
    /// The machine's clock as the writer was given its work.
    double _now = 0;
    Outcome _outcome;

    // Between the two.
    std::mutex _mailLock;
    /// Handed to the writer, and not taken yet: a writer that falls behind takes several frames' saves as one.
    std::map<std::string, std::string> _mail;
    double _mailTime = 0;
    bool _isWriterCalled = false;

    // The game thread's alone.
    /// Saved in this frame, by file name.
    std::map<std::string, std::string> _saved;
    bool _hasNewSaves = false;
    bool _hasReplayed = false;
    Reactive<bool> _savingFails;
    Owner _frames;
};

struct DatabaseSettings {
    /// 16 bytes. Saves written under another key cannot be read.
    std::string encryptionKey;
    FIELDS(encryptionKey)
};

/// The store that the game ships with.
class EncryptedDatabaseManager final : public DatabaseManager {
public:
    explicit EncryptedDatabaseManager(const DatabaseSettings& settings);

private:
    std::string Encode(std::string json) const override;
    std::string Decode(const std::string& text) const override;

    std::string _encryptionKey;
};

template <IAppData T>
T DatabaseManager::LoadDataEncrypted(std::string key) const {
    return EncryptedDatabaseManager(DatabaseSettings{std::move(key)}).TryLoadData<T>().value_or(T{});
}

} // namespace Velkor
