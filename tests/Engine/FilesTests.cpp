/*
 * Checks file access inside a data folder, and the queue that runs file work later. The fixture
 * gives each of its tests a runtime whose data folder lies in a temporary one. The queue tests
 * make their own runtimes, because the choice between background and immediate work is made when a
 * runtime is constructed.
 */
#include "Engine/Data/Files.h"
#include "Support/TemporaryFolder.h"

#include <future>

namespace Velkor {
namespace {

struct DataFolder : ::testing::Test {
    // The order of these members matters: the runtime needs the folder's path when it is built and
    // must be gone before the folder is, and files can be looked up only once the runtime exists.
    TemporaryFolder folder;
    Runtime runtime{{.dataFolder = folder.Path() + "/saves"}};
    Files& files = Runtime::Get<Files>();
};

struct FullDisk : FileSystem {
    void Write(const std::string& path, std::string_view bytes) override {
        // Half the bytes are written before the error, as when a disk fills up: of "the new
        // content", 15 bytes, 7 arrive. A replace that wrote straight over the record would leave
        // "the new" there.
        FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        throw FileError("No space left");
    }
};

} // namespace

TEST_F(DataFolder, TellsMissingFromEmptyFromUnreadable) {
    files.Write("data/empty", "");
    // The explicit length keeps the zero byte in. Backslashes and a leading slash must lead to the
    // same file as "data/log".
    files.Append("\\data\\log", std::string_view("a\0", 2));
    files.Append("/data/log", "b");
    EXPECT_EQ(files.Read("missing"), std::nullopt);
    EXPECT_EQ(files.Read("data/empty"), "");
    EXPECT_EQ(files.Read("data/log"), std::string("a\0b", 3));
    // A folder exists but cannot be read as a file, so this throws instead of giving nullopt as a
    // missing file does.
    EXPECT_THROW(files.Read("data"), FileError);
    EXPECT_THROW(files.Write("data/../../outside", ""), FileError);
    EXPECT_THROW(files.Rename("missing", "other"), FileError);
    files.Remove("missing");
    files.Remove("data/log");
    EXPECT_FALSE(files.Exists("data/log"));
}

TEST_F(DataFolder, AFailedReplaceKeepsTheOldContent) {
    files.Replace("record", "old");
    files.SetFileSystem(std::make_shared<FullDisk>());
    EXPECT_THROW(files.Replace("record", "the new content"), FileError);
    EXPECT_EQ(files.Read("record"), "old");
}

TEST_F(DataFolder, IsHeldByOneGameAtATime) {
    {
        const Runtime other({.dataFolder = files.Folder()});
        // Inside this block Get finds the Files of the inner runtime, while the fixture's
        // reference still means the outer one. The lock goes when the inner runtime ends.
        EXPECT_TRUE(Runtime::Get<Files>().TryLockFolder());
        EXPECT_FALSE(files.TryLockFolder());
    }
    EXPECT_TRUE(files.TryLockFolder());
    EXPECT_TRUE(files.TryLockFolder());
}

TEST(FilesLater, RunsInOrderOnAThreadOfItsOwnOrAtOnceWhenTheRuntimeSaysSo) {
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground);
        Runtime runtime({.filesInBackground = inBackground});
        Files& files = Runtime::Get<Files>();
        std::promise<void> gate;
        std::shared_future<void> opened = gate.get_future().share();
        std::vector<int> done;
        std::vector<std::thread::id> threads;
        files.Later([&] {
            threads.push_back(std::this_thread::get_id());
            // Without a background thread this job runs inside Later, before the gate is opened
            // below, and waiting here would hang the test.
            if (inBackground)
                opened.wait();
            done.push_back(1);
        });
        files.Later([&] {
            threads.push_back(std::this_thread::get_id());
            done.push_back(2);
        });
        // Work in the background leaves the caller free while it waits for the disk.
        EXPECT_EQ(files.IsBusy(), inBackground);
        gate.set_value();
        // The jobs fill both vectors without a lock, so they may be read only after this.
        files.Settle();
        EXPECT_FALSE(files.IsBusy());
        EXPECT_EQ(done, (std::vector{1, 2}));
        ASSERT_EQ(threads.size(), 2u);
        EXPECT_EQ(threads[0] == std::this_thread::get_id(), !inBackground);
        EXPECT_EQ(threads[0], threads[1]);
    }
}

TEST(FilesLater, TheRuntimesEndWaitsForWhatIsLeft) {
    std::atomic<int> done = 0;
    {
        Runtime runtime({.filesInBackground = true});
        for (int i = 0; i < 3; ++i)
            Runtime::Get<Files>().Later([&] {
                // The sleep makes it likely that jobs are still waiting when the runtime ends. The
                // counter is declared outside the block so that it outlives them.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++done;
            });
    }
    EXPECT_EQ(done, 3);
}

} // namespace Velkor
