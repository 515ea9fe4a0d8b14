/*
 * Checks how a zombie stage ends: the gold it pays, which result counts when a win and a loss both
 * arrive, and what the end popups show. The first fixture runs the reward controller over values
 * set by hand, and a second one derived from it adds the popups. The last fixture loads the real
 * level, where progress and damage to the base bring the end about. A loss is announced by a
 * signal, while the hand-driven tests claim a win through TryEnd.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Game/Zombie/Boosts/ZombieBonuses.h"
#include "Game/Zombie/Level/ZombieBase.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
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

    // Tests write to these fields directly, while code that holds the interface gets them as const
    // references.
    Reactive<LargeNumber> meat, gold, progress;
};

class ZombieStageEnd : public KitTest {
protected:
    void Start(int stage = 2) {
        Drive("wait 3");
        Get<ZombieDataProcessor>().Data() = {.currentStage = stage, .eventId = "run_1"};
        // Taken before the reward controller exists, so the later difference is what the stage
        // paid.
        _startGold = Get<PlayerDataProcessor>().Data().goldAmount;
        Open("", [](Container& scene) {
            // Bound under both types, so the test can write the same object that others read
            // through the interface.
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
    // A tenth of the progress is rounded and then kept within 10 and 100. 45 gives 4.5 and is
    // raised to 10, while 1234 gives 123.4 and is cut to 100. Halves go to the even number: 15.5
    // becomes 16, and so does 16.5.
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
    // The 42 meat left in the stage is added to these 8, which gives the 50 expected below. The
    // gold is 300 / 10 = 30.
    Event().totalMeatCollected = 8;
    Get<SignalBus>().Fire(ZombieStageFailedSignal{2});

    EXPECT_EQ(Reward().Outcome(), StageOutcome::Failed);
    EXPECT_EQ(GoldGained(), 30);
    EXPECT_EQ(Event().totalGoldCollected, 30);
    EXPECT_EQ(Event().totalMeatCollected, 50);
    // The counter holds the gold back for the coins of the end popup.
    EXPECT_EQ(Get<GoldCurrencyController>().MinusAmount(), 30);
    // Both saves have to be written by the payment itself. The player may have had gold before, so
    // that amount is checked as a minimum.
    Drive("expect save ZombieOutbreak.json totalGoldCollected = 30\nexpect save Player.json goldAmount >= 30");
}

TEST_F(ZombieStageEnd, OnlyTheFirstEndPaysAndWhatItPaidIsWhatIsShown) {
    // Runs both orders. The first end fixes the reward at 500 / 10 = 50; the later progress of 900
    // would be worth 90 and must change neither the payment nor the amount shown.
    for (const bool winFirst : {true, false}) {
        SCOPED_TRACE(winFirst);
        Start();
        Values().progress.Set(500);
        // TryEnd tells its caller whether it ended the stage. A failure comes as a signal with no
        // answer, so its effect is read from the outcome below.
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

/// The event's stage, as the level reads it.
class EventStage final : public Service, public ILevelController {
    // The record counts stages from 1 and the level index from 0, so stage 1 gives index 0.
    int LevelIndex() const override { return _zombieDataProcessor.Data().currentStage - 1; }
    void NextStage() override {}

    ZombieDataProcessor& _zombieDataProcessor = Inject();
};

class ZombieEndPopups : public ZombieStageEnd {
protected:
    void OpenPopups(int stage) {
        Drive("wait 3");
        Get<ZombieDataProcessor>().Data() = {.currentStage = stage, .eventId = "run_1"};
        // The flying coins head for the icon inside the counter, so the target path has to match
        // the counter's name. The installer refers to the particle object by name in the same way.
        Open(R"(<Image template="UI/Counters/Gold" name="goldsView" alwaysShow="true" anchor="top-left"/>
                <CurrencyParticlesInstaller goldParticleAttraction="goldParticleAttraction"/>
                <Rect template="UI/FlyingCurrency" name="goldParticleAttraction" icon="Icons/Gold"
                      target="goldsView/iconImage"/>
                <Object template="Zombie/Level/StageEnd"/>)",
             [](Container& scene) {
                 scene.DeclareSignals<ZombieStageCompleteSignal>();
                 scene.Bind<StageValues>().As<StageValues, ISessionDatabase>();
                 scene.Bind<EventStage>().As<ILevelController>();
                 scene.Bind<GameRewardController>();
             });
    }

    void Win() {
        // The outcome and the gold are settled before the signal tells the popups. A failed
        // assertion leaves this helper without firing the signal, but the calling test goes on.
        ASSERT_TRUE(Reward().TryEnd(StageOutcome::Completed));
        Get<SignalBus>().Fire(ZombieStageCompleteSignal{});
    }

    float Fill() { return Find<Image>("progressFill").FillAmount(); }
    bool Ticked(int stage) { return Find("progressCheckmarks").Children()[stage]->IsActive(); }
    float PointScale(int stage) { return Find("progressPoints").Children()[stage]->LocalScale().x; }
};

TEST_F(ZombieEndPopups, AWonStageTicksItselfOnTheTrackAndPopsTheNext) {
    OpenPopups(1);
    Values().progress.Set(150);
    Win();
    // Caught midway through the animation: the title and the first tick are there, but the bar is
    // still empty, the second point has no size and the next button has not appeared.
    Drive("wait 2.2\nexpect text \"STAGE CLEARED!\"\nexpect not control nextButton");
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(PointScale(1), 0);
    Drive("wait 3.5");
    // Three points leave two gaps, so going from the first stage to the second fills half of the
    // bar.
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_FLOAT_EQ(PointScale(1), 1);
    // The reward popup shows 150 / 10 = 15 gold.
    Drive("until control nextButton 2\nwait 0.5\ntap nextButton\nwait 2.5\nexpect text \"15\"");
}

TEST_F(ZombieEndPopups, TheLastStageAndTheOnePlayedAgainShowTheFinalText) {
    // Stage 3 is the last on the track and 4 lies past its end. Both must show a full bar with the
    // third tick set, so the stage number cannot be used unchecked as an index into the three
    // points.
    for (const int stage : {3, 4}) {
        SCOPED_TRACE(stage);
        OpenPopups(stage);
        Win();
        Drive("wait 5.2\nexpect text \"Every stage cleared!\"\nexpect control nextButton");
        EXPECT_TRUE(Ticked(2));
        EXPECT_FLOAT_EQ(Fill(), 1);
    }
}

TEST_F(ZombieEndPopups, ABaseThatFallsAfterTheWinShowsNothingMore) {
    OpenPopups(2);
    Values().progress.Set(400);
    // The leave popup is open when the win arrives, and the win has to close it so that the player
    // cannot leave in the middle of the end sequence.
    Find("leaveGamePopup").Require<PopupView>().Show();
    Drive("wait 0.5\nexpect control leaveButton");
    Win();
    Drive("wait 0.5\nexpect not control leaveButton");
    // Progress made after the win would raise the reward to 70, yet the popup must still show the
    // 40 that was fixed at 400.
    Values().progress.Set(700);
    Get<SignalBus>().Fire(ZombieStageFailedSignal{2});
    Drive("wait 5.5\nexpect not text \"BASE DESTROYED\"\ntap nextButton\nwait 2.5\nexpect text \"40\"");
}

TEST_F(ZombieEndPopups, ALostStageShowsItsGoldAndGoesHomeToTheEventPage) {
    OpenPopups(2);
    Values().progress.Set(260);
    Get<SignalBus>().Fire(ZombieStageFailedSignal{2});
    // The gold shown is 260 / 10 = 26. The continue button has to be disabled after its tap, so a
    // second tap cannot act while the home scene is on its way.
    Drive(R"(wait 2.5
             expect text "BASE DESTROYED"
             tap nextButton
             wait 2.5
             expect text "26"
             tap continueButton
             wait 1
             expect disabled continueButton
             until scene Home 5)");
    EXPECT_EQ(GoldGained(), 26);
}

TEST_F(ZombieEndPopups, LeavingPaysAndSavesNothing) {
    OpenPopups(2);
    Values().progress.Set(260);
    Values().meat.Set(30);
    Find("leaveGamePopup").Require<PopupView>().Show();
    // Cancelling closes the popup and lets the stage go on, so it has to be shown again before
    // leaving can be tested.
    Drive("wait 0.5\ntap cancelButton\nwait 0.5\nexpect not control leaveButton");
    Find("leaveGamePopup").Require<PopupView>().Show();
    Drive("wait 0.5\ntap leaveButton\nuntil scene Home 5");
    // Neither the 26 gold that the progress was worth nor the 30 meat in hand is credited, and the
    // stage stays where it was.
    EXPECT_EQ(GoldGained(), 0);
    EXPECT_EQ(Event().totalMeatCollected, 0);
    EXPECT_EQ(Event().currentStage, 2);
}

/// The real level, with its tutorial seen.
class ZombieStageInLevel : public GameTest {
protected:
    void Enter(int stage) {
        Drive(R"(save TutorialData.json {"zombieTutorialComplete": true}
                 wait 3)");
        Get<ZombieDataProcessor>().Data() = {.currentStage = stage, .eventId = "run_1"};
        _startGold = Get<PlayerDataProcessor>().Data().goldAmount;
        Get<ISceneLoader>().LoadScene(GameScene::ZombieGameplay);
        Drive("until scene ZombieGameplay 5\nwait 0.1");
    }

    // Adds the whole target at once and leaves it to the level to notice the win, so the game's
    // own path to the end is tested.
    void Win() { Get<ZombieOutbreak::SessionDatabase>().AddProgress(Get<ZombieLevelSettings>().targetMoney.ToInt()); }
    // Far more than the base's health, which is 5 in the stage 2 test below, so one strike
    // destroys it.
    void Lose() { Get<ZombieBaseController>().TakeDamage(1000); }
    ZombieOutbreakData& Event() { return Get<ZombieDataProcessor>().Data(); }
    LargeNumber GoldGained() { return Get<PlayerDataProcessor>().Data().goldAmount - _startGold; }

private:
    LargeNumber _startGold;
};

TEST_F(ZombieStageInLevel, TheHealthBarShowsTheStrikesAndTheShieldAndTheBaseBurnsBeforeTheStageIsLost) {
    Enter(2);
    SceneObject& level = *Runtime::Get<Scenes>().SceneRoot();
    const Image& fill = level.Find("healthFill")->Require<Image>();
    const SceneObject& shieldMarker = *level.Find("shieldIcon");
    Base3DView& base = *level.GetComponentInChildren<Base3DView>();
    Drive("expect text \"5 / 5\"");
    EXPECT_FALSE(shieldMarker.IsActive());

    base.TakeDamage(2);
    Drive("wait 0.1\nexpect text \"3 / 5\"");
    // A strike of 2 leaves 3 of 5 health, a fill of 0.6.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
    // The shield lasts 5 seconds. Without it the next strike of 3 would take the last 3 health and
    // end the stage; with it the text stays at 3 / 5.
    Get<BaseShieldBonus>().ActivateForSession(5);
    base.TakeDamage(3);
    Drive("wait 0.1\nexpect text \"3 / 5\"");
    EXPECT_TRUE(shieldMarker.IsActive());
    Drive("wait 5.5");
    EXPECT_FALSE(shieldMarker.IsActive());

    // Stays empty if the signal never comes, so the comparison at the end fails both for a missing
    // signal and for one sent before the burning view is shown.
    std::optional<bool> burntWhenLost;
    Get<SignalBus>().Subscribe<ZombieStageFailedSignal>(
        owner, [&] { burntWhenLost = base.settings.destroyedView->IsActive(); });
    // More than the 3 health left, so this also checks that the label stops at 0 and does not go
    // negative.
    base.TakeDamage(3.6f);
    Drive("wait 0.1\nexpect text \"0 / 5\"");
    EXPECT_EQ(fill.FillAmount(), 0);
    EXPECT_EQ(burntWhenLost, true) << "the base is shown burning as the stage is lost";
}

TEST_F(ZombieStageInLevel, ABaseThatFallsAfterTheWinNeitherPaysNorPutsItUnderRepair) {
    Enter(1);
    // The handler holds its own share of the counter, so the counter lives as long as the
    // subscription does, even past the end of the test body.
    const auto failed = std::make_shared<int>(0);
    Get<SignalBus>().Subscribe<ZombieStageFailedSignal>(owner, [failed] { ++*failed; });
    // No frame passes between the two calls, so the win has to be settled at once for the loss to
    // find the stage already over.
    Win();
    Lose();
    Drive("wait 0.1");
    EXPECT_EQ(Event().currentStage, 2);
    EXPECT_EQ(Event().baseRepairDate, 0u);
    EXPECT_EQ(*failed, 0);
    // The event's gold total started at 0, so equal amounts mean that the gold paid to the player
    // is also what the record counted.
    EXPECT_EQ(GoldGained(), Event().totalGoldCollected);
    Drive("wait 6\nexpect text \"STAGE CLEARED!\"\nexpect not text \"BASE DESTROYED\"");
}

TEST_F(ZombieStageInLevel, KillsAfterTheBaseFellDoNotWinTheStage) {
    Enter(3);
    Lose();
    Win();
    Drive("wait 0.1");
    EXPECT_EQ(Event().currentStage, 3);
    EXPECT_GT(Event().baseRepairDate, 0u);
    // The base fell with no progress made, so the minimum of 10 is paid. The full target added
    // afterwards must neither raise the gold nor advance the stage.
    EXPECT_EQ(GoldGained(), 10);
    Drive("wait 3\nexpect text \"BASE DESTROYED\"\nexpect not text \"STAGE CLEARED!\"");
}

} // namespace
} // namespace Velkor
