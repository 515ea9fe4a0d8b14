/*
 * Carries out file operations with POSIX calls and turns their failures into FileError.
 * Files::Replace relies on the order here: Write syncs a draft before Rename puts it in place, so
 * the real name does not point at half-written bytes. Code that finds a FileDescriptor unopened
 * must use errno before another call can change it.
 */
#include "Engine/Data/FileSystem.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Velkor {
namespace {

// The default argument reads errno at the call, before formatting the message can change it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(error)));
}

void WriteAll(const FileDescriptor& file, const std::string& path, std::string_view bytes) {
    if (!file)
        Fail("open", path);
    // write may take only part: if 4096 of 10000 bytes go through, the loop goes on with the other
    // 5904. A signal that interrupts it is no failure.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            Fail("write", path);
    }
}

void CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    // A bare file name has an empty parent path, which create_directories would report as an
    // error.
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (error)
        Fail("create", folder.string(), error.value());
}

} // namespace

// O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and with it a
// FolderLock's lock.
FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

FileDescriptor::~FileDescriptor() {
    if (_number >= 0)
        close(_number);
}

// A disk that cannot lock at all is no reason to keep the player out.
FolderLock::FolderLock(const std::string& path)
    : _folder(path, O_RDONLY | O_DIRECTORY),
      _heldElsewhere(_folder && flock(_folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

std::optional<std::string> FileSystem::Read(const std::string& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file && errno == ENOENT)
        return std::nullopt;
    if (!file)
        Fail("open", path);

    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
        if (count > 0)
            bytes.append(buffer.data(), count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

void FileSystem::Write(const std::string& path, std::string_view bytes) {
    CreateFolders(std::filesystem::path(path).parent_path());
    // O_TRUNC empties an existing file at once, so a failure after this leaves it cut short.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    WriteAll(file, path, bytes);
    if (fsync(file.Number()) != 0)
        Fail("sync", path);
}

void FileSystem::Append(const std::string& path, std::string_view bytes) {
    CreateFolders(std::filesystem::path(path).parent_path());
    // Not synced, unlike Write, so the latest bytes may be lost in a power cut.
    WriteAll(FileDescriptor(path, O_WRONLY | O_CREAT | O_APPEND), path, bytes);
}

void FileSystem::Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
    // Until the folder is synced, the rename itself may not survive a power cut. Some file systems cannot sync one.
    const std::string folder = std::filesystem::path(to).parent_path().string();
    const FileDescriptor handle(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (handle && fsync(handle.Number()) != 0 && errno != EINVAL && errno != ENOTSUP)
        Fail("sync", folder);
}

void FileSystem::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("remove", path);
}

bool FileSystem::Exists(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0)
        return true;
    // Another error, such as a folder that may not be searched, does not prove the file missing,
    // so it throws rather than answer false.
    if (errno != ENOENT)
        Fail("look for", path);
    return false;
}

void FileSystem::CreateFolder(const std::string& path) {
    CreateFolders(path);
}

} // namespace Velkor
