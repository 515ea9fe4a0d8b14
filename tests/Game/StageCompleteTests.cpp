/*
 * Drives the stage complete screen through its buttons and checks what the player is paid. Win
 * prepares a save, earns the target and waits for the screen. Scripts given to Drive then tap
 * through it, and ExpectPaid waits for the next stage on disk before it compares gold and packs
 * with the reward that Win kept.
 */
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Home/StageCompleteSceneParams.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

/// Stage 6 is about to be won.
class StageCompleteTest : public GameTest {
protected:
    // The saves must be written before EnterLevel, which plays from them. GetLevelData counts from
    // zero, so 6 is the entry of stage 7, and its reward is the one that ExpectPaid compares.
    void Win(int tickets = 0) {
        Drive(R"(save Level.json {"currentLevel":6,"trapLevel":1,"enemiesLevel":10})");
        Drive(fmt::format(R"(save Player.json {{"skipAdsAmount":{}}})", tickets));
        EnterLevel();
        reward = Get<ILevelRegistry>().GetLevelData(6);
        Get<Gameplay::SessionDatabase>().AddBlobs(Get<ICurrentLevel>().LevelSettings().targetMoney);
        Drive("until control laterButton 5");
    }

    // Call it after Win, which fills `reward`. It compares totals, so the player must start
    // without gold or packs.
    void ExpectPaid(float rate) {
        Drive("until save Level.json currentLevel = 7 5");
        const PlayerData& player = Get<PlayerDataProcessor>().Data();
        EXPECT_EQ(player.goldAmount, LargeNumber::Round(reward.goldReward * rate));
        EXPECT_EQ(player.commonPacks, RoundToInt(static_cast<float>(reward.packRewards.commonPacks) * rate));
    }

    LevelData reward;
};

TEST_F(StageCompleteTest, AWatchedAdMultipliesByTheRateUnderTheArrow) {
    Drive("set ads watch");
    Win();
    Drive(R"(until text "x2.00"
             tap multiplyButton
             back
             until log "Rw_stage_reward_multiply" 3
             back
             expect not enabled nextStageButton)");
    ExpectPaid(2);
    Drive("expect save Session.json SavedSession = null");
}

TEST_F(StageCompleteTest, ATicketPaysWithoutAnAdOrItsEvent) {
    Drive("set ads none");
    Win(1);
    // Waiting for 1.25 first means that 1.50 has only just come under the arrow, which leaves time
    // for the tap.
    Drive("until text \"x1.25\"\nuntil text \"x1.50\"\ntap multiplyButton");
    ExpectPaid(1.5f);
    Drive("expect save Player.json skipAdsAmount = 0\nexpect not log \"Rw_stage_reward_multiply\"");
}

TEST_F(StageCompleteTest, LogsHowLongTheStageTook) {
    Win();
    Drive(R"(expect log "Stage is complete! Completion time: ")");
}

class FailedMultiplyTest : public StageCompleteTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedMultiplyTest, GivesTheScreenBackAndThePlainReward) {
    Drive(fmt::format("set ads {}", GetParam()));
    Win();
    // The x1.50 after the failed ad shows that the arrow moves again.
    Drive(R"(until text "x2.00"
             tap multiplyButton
             until enabled nextStageButton 3
             until text "x1.50" 2
             tap nextStageButton)");
    ExpectPaid(1);
}

// The parameter becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Ads, FailedMultiplyTest, ::testing::Values("close", "none"),
                         [](const auto& info) { return info.param; });

TEST_F(StageCompleteTest, APutOffStageWaitsBehindItsButtonEvenAfterARestart) {
    Win();
    Drive(R"(wait 1
             tap laterButton
             tap nextStageButton
             wait 1
             expect text "STAGE COMPLETE!"
             tap laterButton
             wait 1
             quit)");
    EnterLevel();
    // After the restart the first tap opens the screen and the second leaves the stage.
    Drive(R"(wait 1
             expect not text "STAGE COMPLETE!"
             tap nextStageButton
             wait 1
             tap nextStageButton)");
    ExpectPaid(1);
}

TEST_F(StageCompleteTest, HomeIsToldWhichStageWasCompleted) {
    Drive(R"(save Level.json {"trapLevel":1,"levelBlobsProgress":1000000}
             until control laterButton
             tap nextStageButton
             until scene Home)");
    EXPECT_EQ(Get<StageCompleteSceneParams>().CompletedLevel, 1);
}

} // namespace
} // namespace Velkor
