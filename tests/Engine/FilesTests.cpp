#include "Engine/Data/Files.h"
#include "Support/TemporaryFolder.h"

namespace Velkor {
namespace {

struct DataFolder : ::testing::Test {
    TemporaryFolder folder;
    Runtime runtime{{.dataFolder = folder.Path() + "/saves"}};
    Files& files = Runtime::Get<Files>();
};

struct FullDisk : FileSystem {
    void Write(const std::string& path, std::string_view bytes) override {
        FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        throw FileError("No space left");
    }
};

} // namespace

TEST_F(DataFolder, TellsMissingFromEmptyFromUnreadable) {
    files.Write("data/empty", "");
    files.Append("\\data\\log", std::string_view("a\0", 2));
    files.Append("/data/log", "b");
    EXPECT_EQ(files.Read("missing"), std::nullopt);
    EXPECT_EQ(files.Read("data/empty"), "");
    EXPECT_EQ(files.Read("data/log"), std::string("a\0b", 3));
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
        EXPECT_TRUE(Runtime::Get<Files>().TryLockFolder());
        EXPECT_FALSE(files.TryLockFolder());
    }
    EXPECT_TRUE(files.TryLockFolder());
    EXPECT_TRUE(files.TryLockFolder());
}

} // namespace Velkor
