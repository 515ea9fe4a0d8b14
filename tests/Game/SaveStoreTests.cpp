/*
 * Checks that a save is never lost or half written, whatever happens to the disk. Most tests edit
 * the files of an in-memory disk or make one of its operations fail, then call Start() so that the
 * services load what is left. A record has its own file and a ".good" copy, records saved in one
 * frame share a journal, and unreadable text is kept aside. Later tests hold a background writer
 * in the middle of a write, or kill real processes while they save to a real folder.
 */
#include "Game/Core/Database/FileManager.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Support/SaveTest.h"
#include "Support/TemporaryFolder.h"

#include <condition_variable>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace Velkor {
namespace {

class SaveStore : public SaveTest {
protected:
    using SaveTest::SaveTest;

    // Looked up at each call, so that it follows the latest Start(). The reference should not be
    // kept across one.
    int& Bricks() { return Get<PlayerDataProcessor>().Data().bricksAmount; }

    void SaveBricks(int bricks) {
        Bricks() = bricks;
        Get<PlayerDataProcessor>().Process();
    }

    /// Runs one frame of that many seconds, in which `saves` runs.
    void InOneFrame(const std::function<void()>& saves, double seconds = 1.0 / 60) {
        // The subscription belongs to this local owner and ends with it, so the saves run in this
        // one step and not in later frames.
        Owner frame;
        runtime.OnPhase(Phase::Tick).Subscribe(frame, saves);
        runtime.Step(seconds);
    }

    void SaveStage(int stage) {
        Get<LevelDataProcessor>().Data().currentLevel = stage;
        Get<LevelDataProcessor>().Process();
    }

    /// Saves every record, as it is, and gives the names of the files.
    std::vector<std::string> SaveAll() {
        Start();
        for (DataProcessorBase* processor : services->ResolveAll<DataProcessorBase>())
            processor->Save();
        Get<LevelDataProcessor>().Process();
        // Seven differs from the 1000 of a new record, so a later load shows whether the save or a
        // fresh record was found.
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
    // The pointer closes the pipe on every way out. Output beyond 4096 bytes is cut off.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(4096, '\0');
    output.resize(fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

TEST_F(SaveStore, ExchangesFilesWithOpenSsl) {
    const std::string openssl =
        "openssl enc -aes-128-cbc -a -A -K 2a2a44756e6d6f7265616c7335383336 -iv " + std::string(32, '0');
    // The key in capitals must still match goldAmount, and 1.5 with an exponent of 3 gives 1500.
    // The unknown field is skipped, and the null leaves the bricks at their default of 1000.
    disk->files["Player.json"] = Shell(
        R"(printf '{"GOLDAMOUNT":{"Mantissa":1.5,"Exponent":3},"unknown":[1],"bricksAmount":null}' | )" + openssl);
    Start();
    EXPECT_EQ(Get<PlayerDataProcessor>().Gold().Value(), 1500);
    EXPECT_EQ(Bricks(), 1000);

    SaveBricks(7);
    // The whole text is compared, so the names, the order and the defaults of the fields are part
    // of the format. The unknown field is gone after the save.
    EXPECT_EQ(Shell(fmt::format("printf '{}' | {} -d", disk->files["Player.json"], openssl)),
              R"({"goldAmount":{"Mantissa":1.5,"Exponent":3},"skipAdsAmount":0,"boosterPackBasicAmount":0,)"
              R"("boosterPackPremiumAmount":0,"bricksAmount":7,"isSkipAdsRewardClaimed":false,"commonPacks":0,)"
              R"("epicPacks":0,"legendaryPacks":0})");
}

TEST_F(SaveStore, MissingEmptyAndNullFilesWithoutAGoodCopyAreNewRecords) {
    Start();
    EXPECT_TRUE(disk->files.empty());

    for (const std::optional<std::string>& text : {std::optional<std::string>(), {""}, {Encrypt("null")}}) {
        // Saved first so that anything left of the old record would show as 7. The good copy is
        // erased as well, since the store would otherwise restore from it.
        SaveBricks(7);
        disk->files.erase("Player.json");
        disk->files.erase("Player.json.good");
        if (text)
            disk->files["Player.json"] = *text;
        Start();
        EXPECT_EQ(Bricks(), 1000);
    }
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(SaveStore, AMissingOrEmptyFileIsTakenFromItsGoodCopyWhichNoNewRecordReplaces) {
    Start();
    SaveBricks(7);
    for (const bool isMissing : {true, false}) {
        if (isMissing)
            disk->files.erase("Player.json");
        else
            disk->files["Player.json"] = "";
        Start();
        EXPECT_NE(TakeLog().find("The save file Player.json is missing or empty"), std::string::npos);
        EXPECT_EQ(Bricks(), 7);
        // A second start without a save in between shows that the recovered record lasts.
        Start();
        EXPECT_EQ(Bricks(), 7);
    }

    // With both damaged, the record starts anew, and the copy that could not be read stays beside the new one.
    const std::string copy = disk->files["Player.json.good"] = "damaged copy";
    disk->files["Player.json"] = "";
    Start();
    EXPECT_EQ(Bricks(), 1000);
    // This save replaces both damaged files. The unreadable copy must still be found somewhere on
    // the disk, under whatever name.
    SaveBricks(8);
    EXPECT_TRUE(disk->Holds(copy));
    EXPECT_EQ(disk->files["Player.json.good"], disk->files["Player.json"]);
    TakeLog();
}

TEST_F(SaveStore, TheAwaitableFormsAnswerLaterAndKeepTheOrderOfSaves) {
    Start();
    Owner asker;
    IDatabase& database = Get<IDatabase>();
    // The calls are answered in the order they were made: 1 is saved, then 2, and the load that
    // follows sees 2. None of them finishes inside its own call; frames have to run first.
    const Task saving = database.SaveDataAsync(asker, PlayerData{.bricksAmount = 1});
    database.SaveData(PlayerData{.bricksAmount = 2});
    const auto loading = database.LoadDataAsync<PlayerData>(asker);
    // Written with a leading slash and read without one: both names mean the same file.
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
    // This key has the 16 bytes that AES-128 needs, so it is wrong only in its content. The answer
    // is a new record and a log line, and the file is left where it is.
    EXPECT_EQ(plain.LoadDataEncrypted<PlayerData>("another 16 bytes").bricksAmount, 1000);
    EXPECT_NE(TakeLog(), "");
    EXPECT_EQ(disk->files, before);

    plain.SaveData(Database::LevelData{.currentLevel = 3});
    EXPECT_TRUE(disk->files["Level.json"].starts_with(R"({"highestLevel":1,"currentLevel":3,)"));
    EXPECT_EQ(plain.LoadData<Database::LevelData>().currentLevel, 3);
}

TEST_F(SaveStore, SyncsForAChangeAndNeverWithoutOneAndKeepsAGoodCopyAMinuteOld) {
    Start();
    SaveBricks(7);
    SaveBricks(7);
    // The first save syncs the file and its good copy, which makes two. The second changes nothing
    // and adds none.
    EXPECT_EQ(disk->syncs, 2);
    const std::string first = disk->files["Player.json"];
    EXPECT_EQ(disk->files["Player.json.good"], first);

    // A frame that saves nothing new writes nothing, and one record needs no journal.
    InOneFrame([&] { SaveBricks(7); });
    // One more sync, for the file alone, because the good copy is not yet a minute old. The next
    // frame passes the minute and syncs both, which takes the count from 3 to 5.
    InOneFrame([&] { SaveBricks(8); }, 59);
    EXPECT_EQ(disk->syncs, 3);
    EXPECT_EQ(disk->files["Player.json.good"], first);
    InOneFrame([&] { SaveBricks(9); }, 1);
    EXPECT_EQ(disk->syncs, 5);
    EXPECT_EQ(disk->files["Player.json.good"], disk->files["Player.json"]);
}

TEST_F(SaveStore, ADamagedFileIsKeptAndTheRecordComesFromItsGoodCopy) {
    Start();
    SaveBricks(7);
    // Text that is not Base64, JSON that breaks off, and sound JSON with one field of the wrong
    // type. In the last, skipAdsAmount must read 0 and not 5, because a record is refused as a
    // whole.
    const std::string damage[] = {"not Base64!", Encrypt("{"), Encrypt(R"({"skipAdsAmount":5,"epicPacks":[]})")};
    for (const std::string& text : damage) {
        disk->files["Player.json"] = text;
        Start();
        EXPECT_NE(TakeLog().find("Player.json is damaged"), std::string::npos);
        EXPECT_EQ(Get<PlayerDataProcessor>().Data().skipAdsAmount, 0);
        Start();
        EXPECT_EQ(Bricks(), 7);
    }
    // Checked after the loop, so a damaged file set aside later may not replace an earlier one.
    for (const std::string& text : damage)
        EXPECT_TRUE(disk->Holds(text));
}

TEST_F(SaveStore, TruncatedAndFlippedFilesNeverCrashAndStayOnDisk) {
    const std::vector<std::string> names = SaveAll();
    ASSERT_EQ(names.size(), 20);
    const auto sound = disk->files;
    for (int round = 0; round < 40; ++round) {
        // Rounds 0 and 1 of every four have the good copies and rounds 2 and 3 do not. Even rounds
        // cut the text and odd ones flip a bit, so each of the four pairings comes ten times.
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
        // insert() leaves names that are already there, so the damaged files stay and only the
        // rest, such as the good copies, are added.
        if (hasCopies)
            disk->files.insert(sound.begin(), sound.end());

        Start();
        EXPECT_EQ(Bricks(), hasCopies ? 7 : 1000);
        // Saving every record again is what could overwrite the damaged texts, so they are looked
        // for after it.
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
            // Each pass fails one operation later than the last, and the limit is taken from the
            // run itself, so the loop ends once every operation has had its turn. Loading is
            // covered too, as FailAt() comes before Start().
            for (int failure = 1, operations = 1; failure <= operations; ++failure) {
                SCOPED_TRACE(fmt::format("folder {}, operation {}, for good {}", &folder - folders, failure, forGood));
                disk->files = folder;
                disk->FailAt(failure, forGood);
                Start();
                SaveBricks(Bricks() + 1);
                operations = disk->operations;

                disk->FailAt(0);
                Start();
                // The record was 1 and the save made it 2. A 1000 here would mean that both the
                // file and its copy were lost.
                ASSERT_TRUE(Bricks() == 1 || Bricks() == 2) << Bricks();
                ASSERT_TRUE(folder.at("Player.json") != damaged || disk->Holds(damaged));
            }
        }
    }
    TakeLog();
}

TEST_F(SaveStore, RecordsSavedInOneFrameAreAllOldOrAllNewWhicheverOperationFails) {
    Start();
    SaveStage(1);
    SaveBricks(1);
    std::map<std::string, std::string> empty = disk->files;
    // In this second folder the player record has to come from its good copy, so the shared save
    // is also tested right after a recovery.
    empty["Player.json"] = "";
    const std::map<std::string, std::string> folders[] = {disk->files, empty};
    const auto saveBoth = [&] {
        SaveStage(2);
        SaveBricks(2);
    };

    for (const auto& folder : folders) {
        disk->files = folder;
        Start();
        // A run without a failure counts the operations of the frame. FailAt() comes after Start()
        // here and below, so the failures strike the saving and not the loading.
        disk->FailAt(0);
        InOneFrame(saveBoth);
        const int operations = disk->operations;
        EXPECT_NE(JsonOf("Level.json").find(R"("currentLevel":2)"), std::string::npos);
        for (const bool forGood : {false, true}) {
            for (int failure = 1; failure <= operations; ++failure) {
                SCOPED_TRACE(fmt::format("folder {}, operation {}, for good {}", &folder - folders, failure, forGood));
                disk->files = folder;
                Start();
                disk->FailAt(failure, forGood);
                InOneFrame(saveBoth);

                disk->FailAt(0);
                Start();
                const int stage = Get<LevelDataProcessor>().Data().currentLevel;
                ASSERT_TRUE(stage == 1 || stage == 2) << stage;
                // Both records were given the same number, so any difference means that one was
                // saved without the other.
                ASSERT_EQ(Bricks(), stage);
                // Start() has either carried out the journal or dropped it. One left behind could
                // put old records over newer ones at a later start.
                ASSERT_FALSE(disk->files.contains("Records.journal"));
            }
        }
    }
    TakeLog();
}

TEST_F(SaveStore, AJournalThatCannotBeReadIsKeptAsideAndTheRecordsStand) {
    Start();
    SaveBricks(7);
    // The journal breaks off before its first value, so it can't be carried out. The records then
    // load from their own files, and its text moves to a numbered name.
    disk->files["Records.journal"] = R"({"Player.json": )";
    Start();
    EXPECT_NE(TakeLog().find("The save journal is damaged"), std::string::npos);
    EXPECT_EQ(Bricks(), 7);
    EXPECT_EQ(disk->files.count("Records.journal"), 0u);
    EXPECT_EQ(disk->files["Records.journal.damaged-1"], R"({"Player.json": )");
}

TEST_F(SaveStore, WhileSavingFailsItIsToldOnceAndLoggedOnceAMinute) {
    Start();
    Owner watcher;
    int told = 0;
    // Adding the flag counts only the changes to true, so the recovery below does not raise the
    // number.
    Get<IDatabase>().SavingFails().Changed().Subscribe(watcher, [&](bool fails) { told += fails; });
    disk->FailAt(1, true);
    // Each second saves a new number, since an unchanged record would not be written at all. With
    // one log line a minute, 150 s give three: at the start, after one minute and after two.
    for (int second = 0; second < 150; ++second)
        InOneFrame([&] { SaveBricks(second); }, 1);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Get<IDatabase>().SavingFails().Value());
    const std::string log = TakeLog();
    int failures = 0;
    for (size_t at = 0; (at = log.find("Failed to write to", at)) != std::string::npos; ++at)
        ++failures;
    EXPECT_EQ(failures, 3) << log;

    disk->FailAt(0);
    InOneFrame([&] { SaveBricks(200); });
    EXPECT_FALSE(Get<IDatabase>().SavingFails().Value());
    Start();
    EXPECT_EQ(Bricks(), 200);
}

TEST_F(SaveStore, AFileThatCouldNotBeReadIsNotOverwrittenOnceTheDiskIsBack) {
    // The file itself is sound and only the disk fails. A save made later, without knowing what
    // the file held, must therefore keep the old text aside and not write over it.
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

/// A disk that holds each write until it is let go, as a slow one does, and keeps the order of what was written.
class HeldDisk : public MemoryDisk {
public:
    // Filled only once the hold is over. A test reads it while a write is held or after Settle(),
    // when no writer is adding to it.
    std::vector<std::string> written;

    void LetGo() {
        const std::scoped_lock lock(_mutex);
        _isHeld = false;
        _letGo.notify_all();
    }

    /// Until a write is being held.
    void AwaitAWrite() {
        // One condition variable serves both directions, the writer saying that it waits and the
        // test letting it go. The predicate also covers a write that came before this call.
        std::unique_lock lock(_mutex);
        _letGo.wait(lock, [&] { return _isWaiting; });
    }

    void Write(const std::string& path, std::string_view bytes) override {
        std::unique_lock lock(_mutex);
        _isWaiting = true;
        _letGo.notify_all();
        // Waiting releases the mutex, and without that LetGo() could not take it to clear the
        // flag.
        _letGo.wait(lock, [&] { return !_isHeld; });
        // Drops the folder and the slash after it: "/saves/Player.json.tmp" is noted as
        // "Player.json.tmp".
        written.push_back(path.substr(Folder.size() + 1));
        MemoryDisk::Write(path, bytes);
    }

private:
    std::mutex _mutex;
    std::condition_variable _letGo;
    bool _isHeld = true;
    // Stays true after the first write, so AwaitAWrite() waits for the first one only.
    bool _isWaiting = false;
};

class SaveStoreInBackground : public SaveStore {
protected:
    // Members are initialised before the body of the constructor runs, so the held disk exists by
    // the time it is installed.
    SaveStoreInBackground() : SaveStore(true) { Runtime::Get<Files>().SetFileSystem(held); }

    const std::shared_ptr<HeldDisk> held = std::make_shared<HeldDisk>();
};

TEST_F(SaveStoreInBackground, NoFrameWaitsForTheDiskAndAWriterBehindTakesTheFramesSinceAsOne) {
    Start();
    InOneFrame([&] { SaveBricks(5); });
    // The frame is over while its save is still on its way.
    held->AwaitAWrite();
    EXPECT_TRUE(Runtime::Get<Files>().IsBusy());
    EXPECT_TRUE(held->written.empty());
    InOneFrame([&] { SaveBricks(6); });
    InOneFrame([&] { SaveBricks(7); });
    EXPECT_EQ(Bricks(), 7);

    held->LetGo();
    Runtime::Get<Files>().Settle();
    // Three frames saved, but only two writes follow: the 5 that was being held, and then the 7.
    // The 6 was overtaken while the writer was busy.
    EXPECT_EQ(std::ranges::count(held->written, "Player.json.tmp"), 2);
    Start();
    EXPECT_EQ(Bricks(), 7);
    EXPECT_FALSE(Get<IDatabase>().SavingFails().Value());
}

TEST(SaveStoreOnDisk, SurvivesBeingKilledWhileSaving) {
    const TemporaryFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    EncryptedDatabaseManager database(*Asset<DatabaseSettings>("Settings/Database"));
    // The stage is repeated in 50 goal entries, so a file mixed from two saves would show as a
    // record that disagrees with itself.
    const auto atStage = [](int stage) {
        return Database::LevelData{.currentLevel = stage, .goalProgressList = {50, {.goalProgress = stage}}};
    };
    database.SaveData(atStage(2));

    for (int stage = 2, kills = 0; kills < 25; ++kills) {
        // The child saves in an endless loop and never returns into the test; only the kill ends
        // it. It counts on its own copy of the stage, so the parent learns how far it came from
        // the file alone.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0)
            database.SaveData(atStage(++stage));
        // A random 0.5 to 8 ms lets the kill strike at different points of a save.
        usleep(Random::Range(500, 8000));
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or it might still be writing.
        waitpid(child, nullptr, 0);

        const auto found = database.LoadData<Database::LevelData>();
        // The stage may stay the same if no save was finished, but it may never go back.
        ASSERT_GE(found.currentLevel, stage);
        stage = found.currentLevel;
        ASSERT_EQ(ToJson(found), ToJson(atStage(stage)));
    }
    EXPECT_EQ(runtime.log.ErrorCount(), 0);
}

TEST(SaveStoreOnDisk, SurvivesBeingKilledWhileSavingTwoRecordsInOneFrame) {
    const TemporaryFolder folder;
    Runtime runtime({.dataFolder = folder.Path(), .echoLogFrom = {}});
    const DatabaseSettings settings = *Asset<DatabaseSettings>("Settings/Database");
    std::optional<EncryptedDatabaseManager> database(std::in_place, settings);
    int stage = 2;
    const auto saveBoth = [&] {
        database->SaveData(Database::LevelData{.currentLevel = stage, .goalProgressList = {50, {.goalProgress = 1}}});
        database->SaveData(PlayerData{.bricksAmount = stage});
    };
    saveBoth();
    Owner frames;
    // Only the child steps the runtime, so in the parent this never runs and the stage changes
    // only when it is read back.
    runtime.OnPhase(Phase::Tick).Subscribe(frames, [&] {
        ++stage;
        saveBoth();
    });

    for (int kills = 0; kills < 25; ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0)
            runtime.Step();
        usleep(Random::Range(500, 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // As the next run of the game finds them.
        database.emplace(settings);
        const int found = database->LoadData<Database::LevelData>().currentLevel;
        ASSERT_GE(found, stage);
        // A kill between the two files must not show: after loading, both records carry the same
        // stage.
        ASSERT_EQ(database->LoadData<PlayerData>().bricksAmount, found);
        stage = found;
    }
    EXPECT_EQ(runtime.log.ErrorCount(), 0);
}

// With the root as its data folder the store has no place to save. Loading still gives a new
// record, and saving answers false and logs the reason instead of throwing.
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
