#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Zombie/StageEnd/GameRewardController.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

using ZombieOutbreak::GameRewardController;
using ZombieOutbreak::StageOutcome;

/// The running values of a zombie stage, set by hand.
class StageValues final : public Service, public ISessionDatabase {
public:
    const Reactive<LargeNumber>& Blobs() const override { return meat; }
    const Reactive<LargeNumber>& Gold() const override { return gold; }
    const Reactive<LargeNumber>& LevelProgress() const override { return progress; }

    Reactive<LargeNumber> meat, gold, progress;
};

class ZombieStageEnd : public KitTest {
protected:
    void Start(int stage = 2) {
        Drive("wait 3");
        Get<ZombieDataProcessor>().Data() = {.currentStage = stage, .eventId = "run_1"};
        _startGold = Get<PlayerDataProcessor>().Data().goldAmount;
        Open("", [](Container& scene) {
            scene.Bind<StageValues>().As<StageValues, ISessionDatabase>();
            scene.Bind<GameRewardController>();
        });
    }

    StageValues& Values() { return Get<StageValues>(); }
    GameRewardController& Reward() { return Get<GameRewardController>(); }
    ZombieOutbreakData& Event() { return Get<ZombieDataProcessor>().Data(); }
    LargeNumber GoldGained() { return Get<PlayerDataProcessor>().Data().goldAmount - _startGold; }

private:
    LargeNumber _startGold;
};

TEST_F(ZombieStageEnd, TheGoldIsATenthOfTheProgressBetweenTenAndAHundred) {
    Start();
    const std::pair<int, int> cases[] = {{0, 10}, {45, 10}, {155, 16}, {165, 16}, {1234, 100}};
    for (const auto& [progress, gold] : cases) {
        Values().progress.Set(progress);
        EXPECT_EQ(Reward().GetGoldReward(), gold) << progress;
    }
}

TEST_F(ZombieStageEnd, AFailurePaysTheGoldAndAddsTheMeatLeftToTheTotals) {
    Start();
    Values().progress.Set(300);
    Values().meat.Set(42);
    Event().totalMeatCollected = 8;
    Get<SignalBus>().Fire(ZombieStageFailedSignal{2});

    EXPECT_EQ(Reward().Outcome(), StageOutcome::Failed);
    EXPECT_EQ(GoldGained(), 30);
    EXPECT_EQ(Event().totalGoldCollected, 30);
    EXPECT_EQ(Event().totalMeatCollected, 50);
    // The counter holds the gold back for the coins of the end popup.
    EXPECT_EQ(Get<GoldCurrencyController>().MinusAmount(), 30);
    Drive("expect save ZombieOutbreak.json totalGoldCollected = 30\nexpect save Player.json goldAmount >= 30");
}

TEST_F(ZombieStageEnd, OnlyTheFirstEndPaysAndWhatItPaidIsWhatIsShown) {
    for (const bool winFirst : {true, false}) {
        SCOPED_TRACE(winFirst);
        Start();
        Values().progress.Set(500);
        if (winFirst)
            EXPECT_TRUE(Reward().TryEnd(StageOutcome::Completed));
        else
            Get<SignalBus>().Fire(ZombieStageFailedSignal{2});

        // Rockets still in the air, then the other end.
        Values().progress.Set(900);
        if (winFirst)
            Get<SignalBus>().Fire(ZombieStageFailedSignal{2});
        else
            EXPECT_FALSE(Reward().TryEnd(StageOutcome::Completed));

        EXPECT_EQ(Reward().Outcome(), winFirst ? StageOutcome::Completed : StageOutcome::Failed);
        EXPECT_EQ(GoldGained(), 50);
        EXPECT_EQ(Event().totalGoldCollected, 50);
        EXPECT_EQ(Reward().GetGoldReward(), 50);
    }
}

} // namespace
} // namespace Velkor
