#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Stronghold/Raids/EnemyRaids.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

TEST(EnemyRaidRolls, AnAbsenceIsWorthItsRoundedIntervals) {
    struct Case {
        uint64_t elapsed;
        float intervalHours;
        int64_t rolls;
    };
    for (const Case& c : {Case{1799, 1, 0}, Case{9000, 1, 2}, Case{12600, 1, 4}, Case{36000, 8, 1}, Case{36000, 0, 0},
                          Case{36000, -1, 0}, Case{0, 0, 0}})
        EXPECT_EQ(EnemyRaidsController::CountIntervals(c.elapsed, c.intervalHours), c.rolls)
            << c.elapsed << " s at " << c.intervalHours << " h";
}

TEST(EnemyRaidRolls, ALossGrowsWithProtectionAndRoundsHalfToEven) {
    // The loss is multiplied by the protection rate, and the steal maximum is a factor of it, not a cap.
    EXPECT_EQ(EnemyRaidsController::Loss(0, 8, 0.02f, 100, 0.8f, 0.2f), 13);
    EXPECT_EQ(EnemyRaidsController::Loss(1, 8, 0.02f, 100, 0.8f, 0.2f), 15);
    EXPECT_EQ(EnemyRaidsController::Loss(0, 8, 0.05f, 5000, 0, 0.2f), 0);
    EXPECT_EQ(EnemyRaidsController::Loss(0, 5, 0.5f, 1, 1, 0), 2);
    EXPECT_EQ(EnemyRaidsController::Loss(0, 7, 0.5f, 1, 1, 0), 4);
}

/// The town hall's protection is full, nothing fluctuates, and every whole hour away costs a brick and two blobs.
class EnemyRaidTest : public GameTest {
protected:
    void Enter(int64_t awaySeconds, int bricks, float protection = 1) {
        Approach(awaySeconds, bricks, protection);
        Drive("until scene Stronghold 10\nwait 1");
    }

    /// Taps the way in, and stops there.
    void Approach(int64_t awaySeconds, int bricks, float protection = 1) {
        const auto now = static_cast<int64_t>(TestStartTime);
        Drive(fmt::format(
            R"(quiet
               config stronghold_settings {{"feature_unlock_stage": 8, "raid_check_interval_hours": 1, "raid_occur_chance": 1, "raid_blobs_steal_rate_per_hour": 2, "raid_bricks_steal_rate_per_hour": 1, "raid_steal_max_fluctuation": 0, "raid_damage_max_hours": 24, "raid_steal_max_blobs": 1, "raid_steal_max_bricks": 1, "defense_protection_ceiling": 1, "defense_max_protection_rate": {}}}
               save Level.json {{"currentLevel": 9}}
               save TutorialData.json {{"upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "stageChallengeTutorialStep": 2, "strongholdTownHallTutorialComplete": true}}
               save Player.json {{"bricksAmount": {}}}
               save Stronghold.json {{"lastRaidCheckTime": {}, "blobsLootData": {{"blobsAccumulated": 5}}, "BuildingDataMap": {{"Building_TownHall": {{"isNotBuilt": false}}}}}}
               until scene Home
               until control codexTabButton 3
               tap codexTabButton)",
            protection, bricks, now - awaySeconds));
    }

    uint64_t LastCheck() { return Get<StrongholdDataProcessor>().Data().lastRaidCheckTime; }
    int Bricks() { return Get<PlayerDataProcessor>().Data().bricksAmount; }
};

TEST_F(EnemyRaidTest, NineBricksAreNotWorthARaidAndTheAbsenceCountsOn) {
    Enter(9 * 3600 + 100, 100);
    EXPECT_EQ(Bricks(), 100);
    EXPECT_EQ(LastCheck(), static_cast<uint64_t>(TestStartTime) - 9 * 3600 - 100);
    Drive("expect not text \"RAID!\"");
}

TEST_F(EnemyRaidTest, TenBricksAreTakenAndTheScreenShowsWhatWasComputedBeyondTheLoot) {
    Enter(10 * 3600 + 100, 100);
    EXPECT_EQ(Bricks(), 90);
    EXPECT_GE(LastCheck(), static_cast<uint64_t>(TestStartTime));
    // The loot held 5 blobs; the raiders took them all, and the screen says 20.
    EXPECT_EQ(Get<StrongholdDataProcessor>().Data().blobsLootData.blobsAccumulated, 0);
    Drive(R"(expect text "-20"
             expect text "-10"
             tap continueButton
             until not text "RAID!" 2)");
}

// A power cut at any frame leaves the absence either unraided or paid for, never spent without its losses.
TEST_F(EnemyRaidTest, TheCheckReachesTheDiskOnlyWithTheLossesOfItsRaid) {
    const auto away = static_cast<uint64_t>(TestStartTime) - (10 * 3600 + 100);
    Approach(10 * 3600 + 100, 100);
    for (int frame = 0; frame < 20 * 60; ++frame) {
        driver.Game().Step();
        const Json stronghold = driver.Game().ReadSave("Stronghold.json");
        const Json* check = stronghold.Find("lastRaidCheckTime");
        if (check && check->ToText() != std::to_string(away)) {
            EXPECT_EQ(driver.Game().ReadSave("Player.json").Find("bricksAmount")->ToText(), "90") << "frame " << frame;
            return;
        }
    }
    ADD_FAILURE() << "no raid came";
}

// The town hall's defence points pass the ceiling of 1, so its protection is the largest rate that the settings allow;
// the loss is that share of what the hours away are worth, and a town without protection loses nothing.
TEST_F(EnemyRaidTest, ALossIsTheShareThatTheProtectionRateGivesAndNoneWithoutIt) {
    Enter(10 * 3600 + 100, 100, 0.5f);
    EXPECT_EQ(Bricks(), 100);
    Drive("expect not text \"RAID!\"\nquit");
    Enter(20 * 3600 + 100, 100, 0.5f);
    EXPECT_EQ(Bricks(), 90);
    Drive(R"(expect text "-20"
             expect text "-10"
             quit)");
    Enter(20 * 3600 + 100, 100, 0);
    EXPECT_EQ(Bricks(), 100);
    Drive("expect not text \"RAID!\"");
}

TEST_F(EnemyRaidTest, ALossLargerThanTheBricksEmptiesThemAndIsShownWhole) {
    Enter(10 * 3600 + 100, 4);
    EXPECT_EQ(Bricks(), 0);
    Drive(R"(expect text "-10")");
}

// Under an hour counts no hours, so the roll that succeeds takes nothing.
TEST_F(EnemyRaidTest, AnAbsenceUnderAnHourTakesNothing) {
    Enter(59 * 60, 100);
    EXPECT_EQ(Bricks(), 100);
}

// A clock set back would make an unsigned difference of centuries.
TEST_F(EnemyRaidTest, AClockSetBackRollsNoRaid) {
    Enter(-3600, 100);
    EXPECT_EQ(Bricks(), 100);
    EXPECT_EQ(LastCheck(), static_cast<uint64_t>(TestStartTime) + 3600);
    Drive("expect not text \"RAID!\"");
}

} // namespace
} // namespace Velkor
