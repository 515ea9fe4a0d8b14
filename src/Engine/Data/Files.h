#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Data/FileSystem.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Velkor {

/// The runtime's data folder. Names are relative to it, and every failure throws a `FileError`.
class Files final : public System {
public:
    /// Empty when the runtime has none, and then every operation fails.
    const std::string& Folder() const { return _folder; }
    /// A backslash separates folders too. A name that would lead out of the folder is refused.
    std::string PathOf(std::string_view name) const;

    /// Nothing when the file is missing. One that is there but cannot be read is an error.
    std::optional<std::string> Read(std::string_view name) { return _disk->Read(PathOf(name)); }
    bool Exists(std::string_view name) { return _disk->Exists(PathOf(name)); }
    /// In place, and synced. Like `Append` and `Replace`, it makes the file and its folders.
    void Write(std::string_view name, std::string_view bytes) { _disk->Write(PathOf(name), bytes); }
    void Append(std::string_view name, std::string_view bytes) { _disk->Append(PathOf(name), bytes); }
    /// Whatever fails, and whenever the process dies, the file has either its old content or the new.
    void Replace(std::string_view name, std::string_view bytes);
    void Rename(std::string_view from, std::string_view to) { _disk->Rename(PathOf(from), PathOf(to)); }
    /// A missing file is no error.
    void Remove(std::string_view name) { _disk->Remove(PathOf(name)); }

    /// Makes the folder and claims it until the runtime ends. False when another game has it.
    bool TryLockFolder();

    /// Once the work in the background is done, which goes to the old one.
    void SetFileSystem(std::shared_ptr<FileSystem> disk) {
        Settle();
        _disk = std::move(disk);
    }

    /// Runs `work` on a thread of the folder's own when the runtime keeps files in the background, so that no frame
    /// waits for the disk, and at once otherwise; in order, one at a time. It may use this and what it owns, and
    /// nothing else of the runtime: the log and the clock are the game thread's. It must not throw.
    void Later(std::function<void()> work);
    /// Whether work given to `Later` has yet to finish.
    bool IsBusy();
    /// Waits until all of it has run: what it changed is then the game thread's to read.
    void Settle();

    ~Files() override;

private:
    void Work();

    std::string _folder = Runtime::Current().options.dataFolder;
    std::shared_ptr<FileSystem> _disk = std::make_shared<FileSystem>();
    std::optional<FolderLock> _lock;

    const bool _inBackground = Runtime::Current().options.filesInBackground;
    std::mutex _mutex;
    std::condition_variable _changed;
    /// The first is running, and leaves when it is done.
    std::deque<std::function<void()>> _work;
    bool _isStopping = false;
    std::thread _worker;
};

} // namespace Velkor
