#pragma once

#include "Game/Core/Database/IDatabase.h"

#include <set>

namespace Velkor {

/// Keeps each record as a JSON file, and never loses one: see docs/saves.md.
class DatabaseManager : public IDatabase {
public:
    /// Reads a file that was encrypted with `key`, and changes nothing on disk. A new record when that fails.
    template <IAppData T>
    T LoadDataEncrypted(std::string key) const;

private:
    /// Between a record's JSON and the text of its file.
    virtual std::string Encode(std::string json) const { return json; }
    virtual std::string Decode(const std::string& text) const { return text; }

    void Load(const std::string& fileName, const Parser& parse) final;
    bool TryLoad(const std::string& fileName, const Parser& parse) final;
    bool Save(const std::string& fileName, const Json& json) final;

    /// Logs and gives false for a text that is not that record.
    bool Parse(const std::string& fileName, const std::string& text, const Parser& parse) const;
    void Recover(const std::string& fileName, const Parser& parse);
    /// Moves the damaged file aside and puts `text` in its place.
    bool ReplaceDamaged(const std::string& fileName, const std::string& text);

    /// Files that could not be moved aside yet, and so must not be overwritten.
    std::set<std::string> _damaged;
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
