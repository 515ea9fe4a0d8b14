/*
 * Swaps the file system under a running game for one that refuses every change, and then puts a
 * working one back.
 */
#include "Engine/Data/Files.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

/// Reads as the disk does, and takes nothing more.
class FullDisk : public FileSystem {
    void Write(const std::string& path, std::string_view) override { Refuse(path); }
    void Append(const std::string& path, std::string_view) override { Refuse(path); }
    void Rename(const std::string& path, const std::string&) override { Refuse(path); }

    [[noreturn]] static void Refuse(const std::string& path) {
        throw FileError(fmt::format("Cannot write {}: No space left on device", path));
    }
};

using SaveFailure = GameTest;

TEST_F(SaveFailure, ThePlayerIsToldOnceWhileProgressCannotBeSaved) {
    Drive("until scene Game\nwait 1");
    Runtime::Get<Files>().SetFileSystem(std::make_shared<FullDisk>());
    Drive("until text \"Progress cannot be saved\" 5\nexpect error \"Failed to write to\"");
    // Play goes on for 20 s, in which neither the notice nor the logged error may come again.
    Drive("wait 20\nexpect not text \"Progress cannot be saved\"\nexpect not error \"Failed to write to\"");

    // The tap changes the game so that there is something to save, and the first save that
    // succeeds logs the recovery.
    Runtime::Get<Files>().SetFileSystem(std::make_shared<FileSystem>());
    Drive("tap addTrapButton\nwait 2\nexpect log \"Saving works again.\"");
}

} // namespace
} // namespace Velkor
