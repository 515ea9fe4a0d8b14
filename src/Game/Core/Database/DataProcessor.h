#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Core/Database/IDatabase.h"

namespace Velkor {

/// The owner of one save record. No operation saves by itself: whoever changes the record calls `Process`.
template <class T>
class IDataProcessor {
public:
    virtual ~IDataProcessor() = default;

    /// The live record, at the same address for the whole run.
    virtual T& Data() = 0;
    /// Writes the record to its file.
    virtual void Process() = 0;
};

/// Loads its record once: on first use, or at the latest when it is initialised.
class DataProcessorBase : public Service {
public:
    void Initialize() override {
        if (!std::exchange(_isInitialized, true))
            LoadRecord(_database);
    }

    /// For when the file has been rewritten behind a record that was read early.
    void ReloadIfLoaded() {
        if (std::exchange(_isInitialized, false))
            Initialize();
    }

    /// `Process`, for those who do not know the record's type.
    void Save() {
        EnsureLoaded();
        SaveRecord(_database);
    }

protected:
    void EnsureLoaded() {
        if (!_isInitialized)
            Initialize();
    }

private:
    virtual void LoadRecord(IDatabase& database) = 0;
    virtual void SaveRecord(IDatabase& database) = 0;

    IDatabase& _database = Inject();
    bool _isInitialized = false;
};

template <class T>
class DataProcessor : public DataProcessorBase, public IDataProcessor<T> {
public:
    T& Data() final {
        EnsureLoaded();
        return _data;
    }

    void Process() final { Save(); }

private:
    void LoadRecord(IDatabase& database) final { _data = database.LoadData<T>(); }
    void SaveRecord(IDatabase& database) final { database.SaveData(_data); }

    T _data;
};

} // namespace Velkor
