#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The operations on a disk that can each fail, by throwing `FileError`. Tests override them to do so on purpose.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Nothing when the file is missing. One that is there but cannot be read is an error.
    virtual std::optional<std::string> Read(const std::string& path);
    /// Returns once the bytes are on the disk. Like `Append`, it makes the file and its folders.
    virtual void Write(const std::string& path, std::string_view bytes);
    virtual void Append(const std::string& path, std::string_view bytes);
    /// Replaces `to` in one step, and syncs its folder.
    virtual void Rename(const std::string& from, const std::string& to);
    /// A missing file is no error.
    virtual void Remove(const std::string& path);
    virtual bool Exists(const std::string& path);
    virtual void CreateFolder(const std::string& path);
};

/// An open file or folder, closed when this ends.
class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Number() const { return _number; }
    explicit operator bool() const { return _number >= 0; }

private:
    int _number;
};

/// Keeps other processes off a folder while it lives. The system lets go of it when a process dies.
class FolderLock {
public:
    explicit FolderLock(const std::string& path);

    bool IsHeldElsewhere() const { return _heldElsewhere; }

private:
    FileDescriptor _folder;
    bool _heldElsewhere;
};

} // namespace Velkor
