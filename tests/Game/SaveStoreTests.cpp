#include "Game/Core/Database/FileManager.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Support/SaveTest.h"
#include "Support/TemporaryFolder.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace Velkor {
namespace {

class SaveStore : public SaveTest {
protected:
    int& Bricks() { return Get<PlayerDataProcessor>().Data().bricksAmount; }

    void SaveBricks(int bricks) {
        Bricks() = bricks;
        Get<PlayerDataProcessor>().Process();
    }

    /// Saves every record, as it is, and gives the names of the files.
    std::vector<std::string> SaveAll() {
        Start();
        for (DataProcessorBase* processor : services->ResolveAll<DataProcessorBase>())
            processor->Save();
        Get<LevelDataProcessor>().Process();
        SaveBricks(7);
        std::vector<std::string> names;
        for (const auto& [name, bytes] : disk->files)
            if (name.ends_with(".json"))
                names.push_back(name);
        return names;
    }
};

/// What the shell command prints.
std::string Shell(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(4096, '\0');
    output.resize(fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

TEST_F(SaveStore, ExchangesFilesWithOpenSsl) {
    const std::string openssl =
        "openssl enc -aes-128-cbc -a -A -K 2a2a44756e6d6f7265616c7335383336 -iv " + std::string(32, '0');
    disk->files["Player.json"] = Shell(
        R"(printf '{"GOLDAMOUNT":{"Mantissa":1.5,"Exponent":3},"unknown":[1],"bricksAmount":null}' | )" + openssl);
    Start();
    EXPECT_EQ(Get<PlayerDataProcessor>().Gold().Value(), 1500);
    EXPECT_EQ(Bricks(), 1000);

    SaveBricks(7);
    EXPECT_EQ(Shell(fmt::format("printf '{}' | {} -d", disk->files["Player.json"], openssl)),
              R"({"goldAmount":{"Mantissa":1.5,"Exponent":3},"skipAdsAmount":0,"boosterPackBasicAmount":0,)"
              R"("boosterPackPremiumAmount":0,"bricksAmount":7,"isSkipAdsRewardClaimed":false,"commonPacks":0,)"
              R"("epicPacks":0,"legendaryPacks":0})");
}

TEST_F(SaveStore, MissingEmptyAndNullFilesAreNewRecords) {
    Start();
    EXPECT_TRUE(disk->files.empty());

    for (const std::optional<std::string>& text : {std::optional<std::string>(), {""}, {Encrypt("null")}}) {
        SaveBricks(7);
        disk->files.erase("Player.json");
        if (text)
            disk->files["Player.json"] = *text;
        Start();
        EXPECT_EQ(Bricks(), 1000);
    }
}

TEST_F(SaveStore, TheAwaitableFormsAnswerLaterAndKeepTheOrderOfSaves) {
    Start();
    Owner asker;
    IDatabase& database = Get<IDatabase>();
    const Task saving = database.SaveDataAsync(asker, PlayerData{.bricksAmount = 1});
    database.SaveData(PlayerData{.bricksAmount = 2});
    const auto loading = database.LoadDataAsync<PlayerData>(asker);
    const auto writing = FileManager::WriteToFileAsync(asker, "/Notes.txt", "text");
    const auto reading = FileManager::LoadFromFileAsync(asker, "Notes.txt");
    EXPECT_TRUE(saving.IsRunning());

    runtime.RunFor(0.1);
    EXPECT_TRUE(saving.IsCompleted());
    EXPECT_EQ(loading.Result().bricksAmount, 2);
    EXPECT_EQ(database.LoadData<PlayerData>().bricksAmount, 2);
    EXPECT_TRUE(writing.Result());
    EXPECT_EQ(reading.Result(), "text");
}

TEST_F(SaveStore, ThePlainStoreReadsEncryptedFilesWithoutTouchingThem) {
    Start();
    SaveBricks(7);
    const auto before = disk->files;
    DatabaseManager plain;
    EXPECT_EQ(plain.LoadDataEncrypted<PlayerData>(key).bricksAmount, 7);
    EXPECT_EQ(plain.LoadDataEncrypted<PlayerData>("another 16 bytes").bricksAmount, 1000);
    EXPECT_NE(TakeLog(), "");
    EXPECT_EQ(disk->files, before);

    plain.SaveData(Database::LevelData{.currentLevel = 3});
    EXPECT_TRUE(disk->files["Level.json"].starts_with(R"({"highestLevel":1,"currentLevel":3,)"));
    EXPECT_EQ(plain.LoadData<Database::LevelData>().currentLevel, 3);
}

TEST_F(SaveStore, SyncsOnceForAChangeAndNeverWithoutOne) {
    Start();
    SaveBricks(7);
    SaveBricks(7);
    EXPECT_EQ(disk->syncs, 1);
}

TEST_F(SaveStore, ADamagedFileIsKeptAndTheRecordComesFromItsGoodCopy) {
    Start();
    SaveBricks(7);
    const std::string damage[] = {"not Base64!", Encrypt("{"), Encrypt(R"({"skipAdsAmount":5,"epicPacks":[]})")};
    for (const std::string& text : damage) {
        disk->files["Player.json"] = text;
        Start();
        EXPECT_NE(TakeLog().find("Player.json is damaged"), std::string::npos);
        EXPECT_EQ(Get<PlayerDataProcessor>().Data().skipAdsAmount, 0);
        Start();
        EXPECT_EQ(Bricks(), 7);
    }
    for (const std::string& text : damage)
        EXPECT_TRUE(disk->Holds(text));
}

TEST_F(SaveStore, TruncatedAndFlippedFilesNeverCrashAndStayOnDisk) {
    const std::vector<std::string> names = SaveAll();
    ASSERT_EQ(names.size(), 20);
    const auto sound = disk->files;
    for (int round = 0; round < 40; ++round) {
        const bool hasCopies = round % 4 < 2;
        std::map<std::string, std::string> damaged;
        for (const std::string& name : names) {
            std::string& text = damaged[name] = sound.at(name);
            // The last characters may hold only padding, which is no damage.
            const int at = Random::Range(1, static_cast<int>(text.size()) - 4);
            if (round % 2 == 0)
                text.resize(at);
            else
                text[at] ^= static_cast<char>(1 << Random::Range(0, 8));
        }
        disk->files = damaged;
        if (hasCopies)
            disk->files.insert(sound.begin(), sound.end());

        Start();
        EXPECT_EQ(Bricks(), hasCopies ? 7 : 1000);
        SaveAll();
        for (const auto& [name, text] : damaged)
            EXPECT_TRUE(disk->Holds(text)) << name << " in round " << round;
    }
    TakeLog();
}

TEST_F(SaveStore, WhicheverOperationFailsARecordIsOldOrNew) {
    const std::string old = Encrypt(R"({"bricksAmount":1})"), damaged = "damaged";
    const std::map<std::string, std::string> folders[] = {
        {{"Player.json", old}},
        {{"Player.json", old}, {"Player.json.good", old}},
        {{"Player.json", damaged}, {"Player.json.good", old}},
    };
    for (const auto& folder : folders) {
        for (const bool forGood : {false, true}) {
            for (int failure = 1, operations = 1; failure <= operations; ++failure) {
                SCOPED_TRACE(fmt::format("folder {}, operation {}, for good {}", &folder - folders, failure, forGood));
                disk->files = folder;
                disk->FailAt(failure, forGood);
                Start();
                SaveBricks(Bricks() + 1);
                operations = disk->operations;

                disk->FailAt(0);
                Start();
                ASSERT_TRUE(Bricks() == 1 || Bricks() == 2) << Bricks();
                ASSERT_TRUE(folder.at("Player.json") != damaged || disk->Holds(damaged));
            }
        }
    }
    TakeLog();
}

TEST_F(SaveStore, AFileThatCouldNotBeReadIsNotOverwrittenOnceTheDiskIsBack) {
    const std::string old = disk->files["Player.json"] = Encrypt(R"({"bricksAmount":1})");
    disk->FailAt(1, true);
    Start();
    EXPECT_NE(TakeLog().find("Failed to read from /saves/Player.json with exception"), std::string::npos);

    disk->FailAt(0);
    SaveBricks(7);
    EXPECT_TRUE(disk->Holds(old));
    Start();
    EXPECT_EQ(Bricks(), 7);
}

TEST(SaveStoreOnDisk, SurvivesBeingKilledWhileSaving) {
    const TemporaryFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    EncryptedDatabaseManager database(*Asset<DatabaseSettings>("Settings/Database"));
    const auto atStage = [](int stage) {
        return Database::LevelData{.currentLevel = stage, .goalProgressList = {50, {.goalProgress = stage}}};
    };
    database.SaveData(atStage(2));

    for (int stage = 2, kills = 0; kills < 25; ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0)
            database.SaveData(atStage(++stage));
        usleep(Random::Range(500, 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto found = database.LoadData<Database::LevelData>();
        ASSERT_GE(found.currentLevel, stage);
        stage = found.currentLevel;
        ASSERT_EQ(ToJson(found), ToJson(atStage(stage)));
    }
    EXPECT_EQ(runtime.log.ErrorCount(), 0);
}

TEST(SaveStoreOnDisk, RefusesTheRootOfTheDisk) {
    Runtime runtime({.dataFolder = "/", .echoLogFrom = {}});
    EncryptedDatabaseManager database(*Asset<DatabaseSettings>("Settings/Database"));
    EXPECT_EQ(database.LoadData<PlayerData>().bricksAmount, 1000);
    EXPECT_FALSE(database.SaveData(PlayerData()));
    EXPECT_EQ(runtime.log.TakeLines().back().text,
              "Failed to write to Player.json with exception No usable application storage path is available.");
}

} // namespace
} // namespace Velkor
