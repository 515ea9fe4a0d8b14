#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Data/Codecs.h"
#include "Game/Core/Database/AnswerLater.h"

namespace Velkor {

/// A save record. It names its own file, and a new one holds the defaults.
template <class T>
concept IAppData = Record<T> && std::default_initializable<T> && requires { std::string_view(T::FileName); };

/// The save folder, with one file for each record. Only the processors and the migration use it.
class IDatabase {
public:
    virtual ~IDatabase() = default;

    /// A new record when there is no file. A damaged file gives way to its last good copy.
    template <IAppData T>
    T LoadData() {
        T record;
        Load(T::FileName, ParserInto(record));
        return record;
    }

    /// Changes nothing on disk, and logs and gives nothing when the file is there but of no use.
    template <IAppData T>
    std::optional<T> TryLoadData() {
        T record;
        return TryLoad(T::FileName, ParserInto(record)) ? std::optional(std::move(record)) : std::nullopt;
    }

    /// A failure is logged, and leaves the file as it was. Within a frame, the records saved in it are written together
    /// at its end, so that a kill leaves all of them old or all new; this then tells only whether the last write
    /// worked.
    template <IAppData T>
    bool SaveData(const T& record) {
        return Save(T::FileName, ToJson(record));
    }

    /// Writes what this frame has saved so far now, and tells whether all of it is on the disk.
    virtual bool Commit() = 0;
    /// True from a failed write to the next one that works.
    virtual const Reactive<bool>& SavingFails() const = 0;

    template <IAppData T>
    TaskOf<T> LoadDataAsync(Owner& asker) {
        return AnswerLater(asker, LoadData<T>());
    }

    template <IAppData T>
    Task SaveDataAsync(Owner& asker, const T& record) {
        return AnswerLater(asker, SaveData(record));
    }

protected:
    /// Takes the record from a file's JSON, or throws a `DataError` and leaves it untouched.
    using Parser = std::function<void(const Json&)>;

    virtual void Load(const std::string& fileName, const Parser& parse) = 0;
    virtual bool TryLoad(const std::string& fileName, const Parser& parse) = 0;
    virtual bool Save(const std::string& fileName, const Json& json) = 0;

private:
    template <class T>
    static Parser ParserInto(T& record) {
        return [&record](const Json& json) {
            T parsed;
            ReadJson(parsed, json, T::FileName);
            record = std::move(parsed);
        };
    }
};

} // namespace Velkor
