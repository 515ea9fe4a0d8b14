#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Data/FileSystem.h"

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

    void SetFileSystem(std::shared_ptr<FileSystem> disk) { _disk = std::move(disk); }

private:
    std::string _folder = Runtime::Current().options.dataFolder;
    std::shared_ptr<FileSystem> _disk = std::make_shared<FileSystem>();
    std::optional<FolderLock> _lock;
};

} // namespace Velkor
