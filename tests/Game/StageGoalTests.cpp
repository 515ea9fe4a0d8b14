/*
 * Checks how stage goals count, are saved and pay, and whether the goals of the real stages can be
 * reached. SetGoals replaces the stage's goals before the level is entered. The tests then raise
 * the events that goals listen to, such as deaths, upgrades and opened boxes, without playing them
 * out, and compare the goals' texts and fractions. AuthoredGoalTest instead reads the goals that
 * come with each stage and holds their targets against what the level offers.
 */
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxListener.h"
#include "Game/Gameplay/StageGoals/StageGoal.h"
#include "Game/Gameplay/StageGoals/StageGoalsRewardHandler.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"
#include "Game/Meta/CardSystem/CardRegistries.h"
#include "Game/Meta/PackSystem/CardIdProvider.h"
#include "Support/QuietLevelTest.h"

namespace Velkor {
namespace {

using Lines = std::vector<std::string>;

class StageGoalTest : public QuietLevelTest {
protected:
    // Notifies the death listener directly, so no enemy has to be spawned or hit.
    void Kill(int count, bool isGolden = false) {
        EnemyPreset preset;
        preset.isGolden = isGolden;
        for (int i = 0; i < count; ++i)
            Get<EnemyDeathListener>().Notify(preset);
    }

    Lines Goals() {
        Lines lines;
        for (const StageGoal* goal : Services().ResolveAll<StageGoal>())
            lines.push_back(
                fmt::format("{}: {} = {}", goal->GetGoalText(), goal->GetProgressText(), goal->Progress().Value()));
        return lines;
    }
};

TEST_F(StageGoalTest, EachKindCountsItsOwnAndAllAreClaimedThoughThePageIsShort) {
    // Levels count from 1, so trap level 3 of 5 is (3 - 1) / (5 - 1) = 0.5 and speed 3 of 9 is 2 /
    // 8 = 0.25. The golden kill counts as a plain one too, which makes 3 / 2. The last goal has no
    // target of its own and takes the 8 others, of which 4 are reached: kills, elite, enemy level
    // and box.
    SetGoals(R"({"type":1,"target":2},{"type":9,"target":4},{"type":2,"target":1},{"type":3,"target":5},)"
             R"({"type":4,"target":3},{"type":5,"target":9},{"type":6,"target":2},)"
             R"({"type":8,"target":1,"gold_reward":7},{"type":0})");
    EnterLevel();
    Kill(2);
    Kill(1, true);
    Get<EliteDeathListener>().Notify({});
    Get<IStageProperties>().TrapLevel().Set(3);
    Get<IStageProperties>().EnemyLevel().Set(3);
    Get<IStageProperties>().SpeedLevel().Set(3);
    Get<MysteryBoxListener>().OnBoxOpened.Raise();
    EXPECT_EQ(Goals(), (Lines{"Kill 2 enemies: 3 / 2 = 1.5", "Kill 4 golden enemies: 1 / 4 = 0.25",
                              "Kill an elite enemy: 1 / 1 = 1", "Increase the number of traps to 5: 3 / 5 = 0.5",
                              "Upgrade enemies level to 3: 3 / 3 = 1", "Upgrade trap speed level to 9: 3 / 9 = 0.25",
                              "Activate an ability for 2 times: 0 / 2 = 0", "Break open 1 mystery boxes: 1 / 1 = 1",
                              "Beat all challenges: 4 / 8 = 0.5"}));
    EXPECT_EQ(Get<ICurrentLevel>().Goals().back().target, 0);

    // The 7 gold belongs to the eighth goal, so one tap also claims what the page doesn't show.
    // The 2 saved for the trap goal is the levels gained, 3 - 1.
    Drive(R"(tap stageGoalsButton
             wait 0.9
             tap claimButton
             expect save Player.json goldAmount = 7
             expect save Level.json goalProgressList.3.goalProgress = 2)");
}

TEST_F(StageGoalTest, QuickKillsKeepTheirBestAcrossAPowerCut) {
    SetGoals(R"({"type":7,"target":10,"param1":5})");
    EnterLevel();
    // These 9 kills set the best. The 3 after 5.1 seconds and the 4 after the restart fall outside
    // their window, so 9 stays. The final 20 pass the target, and the progress stops at 10.
    Kill(9);
    Drive("wait 5.1");
    Kill(3);
    Drive("kill");
    EnterLevel();
    Kill(4);
    EXPECT_EQ(Goals(), Lines{"Kill 10 enemies in 5 seconds: 9 / 10 = 0.9"});
    Drive("wait 4.9");
    Kill(20);
    EXPECT_EQ(Goals(), Lines{"Kill 10 enemies in 5 seconds: 10 / 10 = 1"});
}

TEST_F(StageGoalTest, AnUnknownKindIsLeftOutAndAChangedListStartsAfresh) {
    // One saved entry against two goals means the list has changed, so its 5 is dropped and 2
    // kills give 2, not 7. The unknown goal keeps its place, which is why the known one is saved
    // at index 1.
    Drive(R"(save Level.json {"currentLevel":7,"goalProgressList":[{"goalProgress":5}]})");
    SetGoals(R"({"type":77},{"type":1,"target":8})");
    Drive("until scene Home\nscene Scenes/Game\nuntil error \"unknown type 77\"");
    Kill(2);
    Drive("wait 0.1\nexpect save Level.json goalProgressList.1.goalProgress = 2");
    EXPECT_EQ(Goals(), Lines{"Kill 8 enemies: 2 / 8 = 0.25"});
}

TEST_F(StageGoalTest, NothingCountsOrPaysAgainOnceThePlayerHasMovedOn) {
    SetGoals(R"({"type":1,"target":1,"gold_reward":7})");
    EnterLevel();
    Kill(1);
    Get<StageGoalsRewardHandler>().ClaimRewards(false);
    // Takes the stage past its target, without which NextStage would do nothing.
    Get<LevelDataProcessor>().AddBlobs(10000);
    Get<ILevelController>().NextStage();

    Kill(1);
    Get<StageGoalsRewardHandler>().ClaimRewards(true);
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, 7);
    EXPECT_TRUE(Get<LevelDataProcessor>().Data().goalProgressList.empty());
}

// Runs for stages 3 to 56, as Range leaves out its end.
class AuthoredGoalTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(AuthoredGoalTest, CanBeReachedAndPays) {
    Drive(fmt::format(R"(save Level.json {{"currentLevel":{}}}
                         quiet)",
                      GetParam()));
    EnterLevel();
    const std::vector<StageGoalConfig>& goals = Get<ICurrentLevel>().Goals();
    EXPECT_LE(goals.size(), 5u);
    bool needsGoldenTouch = false;
    for (const StageGoalConfig& goal : goals) {
        EXPECT_TRUE(goal.goldReward > 0 || goal.blobRewardPercentage > 0);
        switch (goal.goalType) {
        case StageGoals::CompleteAll: EXPECT_EQ(&goal, &goals.back()); break;
        case StageGoals::TrapLevel:
            // A target that equals its own clamp lies within the range. Stages start at level 1,
            // so a target below 2 would be met at once.
            EXPECT_EQ(goal.target, std::clamp(goal.target, 2, Get<LevelView>().TotalTraps()));
            break;
        case StageGoals::SpeedLevel:
            EXPECT_EQ(goal.target, std::clamp(goal.target, 2, Get<LevelView>().MaxTrapSpeed()));
            break;
        case StageGoals::EnemiesLevel: EXPECT_GE(goal.target, 2); break;
        case StageGoals::GoldenEnemyKills:
            needsGoldenTouch = true;
            EXPECT_GE(goal.target, 1);
            break;
        default: EXPECT_GE(goal.target, 1);
        }
    }
    if (!needsGoldenTouch)
        return;
    // It needs the golden touch, which a pack that an earlier stage pays must be sure to hold.
    const int stage = Get<AllCardConfigRegistry>().GetCardConfig("golden_touch").unlockStage;
    EXPECT_LE(stage, GetParam());
    EXPECT_GT(Get<ILevelRegistry>().GetLevelData(stage - 1).packRewards.legendaryPacks, 0);
    Get<ILevelChanger>().ChangeLevel(stage);
    // With golden_touch as the one legendary card to be found at that stage, a legendary pack
    // can't hold another.
    Drive("quit\nuntil scene Home");
    EXPECT_EQ(Get<CardIdProvider>().FindableCards().Of(CardRarity::Legendary),
              std::vector<std::string>{"golden_touch"});
}

// Stages 1 and 2 have no goals.
INSTANTIATE_TEST_SUITE_P(Stages, AuthoredGoalTest, ::testing::Range(3, 57));

} // namespace
} // namespace Velkor
