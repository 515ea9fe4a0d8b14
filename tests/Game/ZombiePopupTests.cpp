/*
 * Opens the zombie event's popups and its menu button in a small test scene and checks what they
 * show and what they change in the event record. Launch has to come first, since it writes the
 * event config, the saves and the clock; OpenPopups then builds the scene, and ShowPopup shows one
 * popup and waits for it to settle. Between shows the tests edit the record or the gold in memory,
 * and the next show has to display the new values.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"
#include "Game/Zombie/Event/ZombieOutbreakEvent.h"
#include "Game/Zombie/Home/ZombieEventPopups.h"
#include "Support/KitTest.h"

// No scene of the game holds the popups that tell the event; this one holds them all, over the real event.

namespace Velkor {
namespace {

constexpr uint64_t Day = 86400;
// Two days after the test clock begins, which leaves room to place the clock before the event
// starts.
constexpr uint64_t Start = static_cast<uint64_t>(TestStartTime) + 2 * Day;

/// What the popups ask of the ads. It outlives every scene, as the real one does.
struct RecordingAdTimers final : IAdTimerManager {
    void SoftDelayTimer() override {}
    // One character is added per call, so a single string comparison checks both the order and the
    // number of calls: "-+" means switched off once, then on once.
    void ToggleTimer(bool value) override { toggles += value ? '+' : '-'; }
    std::string toggles;
} adTimers;

class ZombiePopups : public KitTest {
protected:
    /// A running event with three rewards, the second a permanent double gate.
    void Launch(int stage, std::string_view zombie = "{}") {
        std::string record(zombie);
        // Script commands are separated by line breaks, so a record written over two lines is
        // joined into one before it goes into the save command.
        std::ranges::replace(record, '\n', ' ');
        // Doubled braces are fmt's escape for literal ones; the start date is the one value filled
        // in. Reveal stage 3, unlock stage 5 and a duration of 3 days are the limits that the menu
        // button cases probe.
        Drive(fmt::format(R"(config zombie_event_data {{"event_id": "run_7", "reveal_stage": 3, "unlock_stage": 5, )"
                          R"("duration": 3, "repair_duration": 30, "start_date": {}, "completion_rewards": )"
                          R"([{{"gold": 150, "skipads": 3}}, {{"gold": 350, "gatex2": -1}}, {{"gold": 800}}]}})",
                          Start));
        Drive(fmt::format("save Level.json {{\"currentLevel\": {}}}\nsave ZombieOutbreak.json {}\nwait 0.1", stage,
                          record));
        ClockAt(Start + 100);
    }

    // The clock command takes a shift from the present time, not a date. The subtraction is done
    // in double because the shift can be negative, as when a case goes back to before the event
    // start.
    void ClockAt(uint64_t when) { Drive(fmt::format("clock {}", static_cast<double>(when) - Time::UnixNow())); }

    void OpenPopups() {
        // The recorder is shared by all the tests here, so calls left from an earlier scene are
        // dropped before this one is built.
        adTimers.toggles.clear();
        Open(R"(<Rect template="Zombie/Popups/JoinPopup" name="joinPopup"/>
                <Rect template="Zombie/Popups/ParticipantPopup" name="participantPopup"/>
                <Rect template="Zombie/Popups/CompletePopup" name="completePopup"/>
                <Image template="Zombie/Popups/MenuButton" name="menuButton" at="0 600" lockedAt="0 560"/>)",
             [](Container& scene) { scene.BindInstance<IAdTimerManager>(adTimers); });
    }

    /// Shows it and lets it come in.
    template <class T>
    T& ShowPopup(std::string_view name) {
        auto& popup = Find<T>(name);
        popup.Show();
        Drive("wait 0.6");
        return popup;
    }

    std::string Text(std::string_view path) { return std::string(Find<Label>(path).Text()); }
    bool Active(std::string_view path) { return Find(path).IsActive(); }
    ZombieOutbreakData& Record() { return Get<ZombieDataProcessor>().Data(); }
};

TEST_F(ZombiePopups, JoiningFromThePopupJoinsAndHidesIt) {
    Launch(5);
    OpenPopups();
    auto& popup = ShowPopup<ZombieEventJoinPopup>("joinPopup");
    // The clock stands 100 seconds into a 3 day event, leaving 2 days, 23 hours, 58 minutes and 20
    // seconds. The label drops the seconds.
    EXPECT_EQ(Text("joinPopup/eventTimerLabel"), "2d 23h 58m");
    EXPECT_EQ(popup.eventSettings.eventRewardViews[1]->Reward.Gold, 350);
    EXPECT_EQ(adTimers.toggles, "-");

    // The popup may be gone with its scene by the time the tap has been let go.
    const Ref<ZombieEventJoinPopup> shown = popup;
    Drive("tap actionButton");
    // The reference has to be tested first, because a popup that went with its scene can no longer
    // be asked whether it is dismissing.
    EXPECT_TRUE(!shown || shown->IsDismissing());
    EXPECT_EQ(Record().eventId, "run_7");
    Drive("until scene EventPreview 5");
    // The popup went with its scene, and gave the ads their time back.
    EXPECT_EQ(adTimers.toggles, "-+");
}

TEST_F(ZombiePopups, TheBaseIsSoldWithGoldUpToItsLastLevel) {
    Launch(5, R"({"eventId": "run_7"})");
    OpenPopups();
    struct Case {
        int level;
        int gold;
        const char *levelText, *costText;
        bool clickable;
    };
    // The label shows the saved level plus one. The first two cases sit on either side of the
    // price, 49 and 50 gold against 50; the last two sit on either side of the final level, where
    // 1000 gold no longer helps.
    for (const Case& base : {Case{5, 49, "Base Lv.6", "50", false}, Case{5, 50, "Base Lv.6", "50", true},
                             Case{13, 1000, "Base Lv.14", "100", true}, Case{14, 1000, "Base Lv.15", "MAX", false}}) {
        SCOPED_TRACE(base.level);
        Record().baseHealthLevel = base.level;
        auto& player = Get<PlayerDataProcessor>();
        // AddGold changes the balance by an amount, so adding the target minus the present balance
        // sets it exactly, whatever the previous case left.
        player.AddGold(LargeNumber(base.gold) - player.Gold().Value());
        ShowPopup<ZombieEventParticipantPopup>("participantPopup");
        const int health = IdleUtils::ZombieEvent::GetBaseHealth(base.level);
        EXPECT_EQ(Text("participantPopup/levelLabel"), base.levelText);
        EXPECT_EQ(Text("participantPopup/upgradeCostLabel"), base.costText);
        EXPECT_EQ(Text("participantPopup/healthLabel"), fmt::format("{0}/{0}", health));
        // Three meat for each saved level, so level 5 shows 15.
        EXPECT_EQ(Text("participantPopup/meatLabel"), std::to_string(base.level * 3));
        EXPECT_EQ(Find<CommonButton>("participantPopup/upgradeButton").Clickable(), base.clickable);
    }
    // A saved level may be the largest int.
    Record().baseHealthLevel = std::numeric_limits<int>::max();
    ShowPopup<ZombieEventParticipantPopup>("participantPopup");
    // The shown level is 2147483647 + 1, which an int cannot hold, so the addition has to be made
    // in a wider type.
    EXPECT_EQ(Text("participantPopup/levelLabel"), "Base Lv.2147483648");
    EXPECT_EQ(Text("participantPopup/upgradeCostLabel"), "MAX");

    Record().baseHealthLevel = 5;
    // The last case left 1000 gold, so this adds -940 to reach 60. The upgrade from level 5 costs
    // 50 and leaves 10, too little for the next one, which is why the button ends up disabled.
    Get<PlayerDataProcessor>().AddGold(60 - Get<PlayerDataProcessor>().Gold().Value());
    ShowPopup<ZombieEventParticipantPopup>("participantPopup");
    Drive("tap upgradeButton\nwait 0.1");
    EXPECT_EQ(Record().baseHealthLevel, 6);
    EXPECT_EQ(Get<PlayerDataProcessor>().Gold().Value(), LargeNumber(10));
    EXPECT_EQ(Text("participantPopup/levelLabel"), "Base Lv.7");
    EXPECT_FALSE(Find<CommonButton>("participantPopup/upgradeButton").Clickable());
    EXPECT_FALSE(Find<ParticleSystem>("participantPopup/upgradeParticle").Particles().empty());
}

TEST_F(ZombiePopups, ABaseUnderRepairKeepsThePlayerOutUntilAnAdMendsIt) {
    // The repair ends 1800 seconds after the time that Launch sets, so just under 30 minutes
    // remain once the popup has come in. The check below matches the minutes alone, because the
    // seconds depend on how long opening took.
    Launch(5, fmt::format(R"({{"eventId": "run_7", "baseRepairDate": {}}})", Start + 100 + 1800));
    OpenPopups();
    ShowPopup<ZombieEventParticipantPopup>("participantPopup");
    // Sprite 1 is the picture of a base under repair and sprite 0 that of a usable one.
    const auto& sprites = Find<ZombieEventParticipantPopup>("participantPopup").settings.baseSprites;
    EXPECT_TRUE(Active("participantPopup/repairView"));
    EXPECT_FALSE(Active("participantPopup/healthView"));
    EXPECT_FALSE(Find<CommonButton>("participantPopup/actionButton").Clickable());
    EXPECT_EQ(Find<Image>("participantPopup/baseImage").GetSprite(), sprites[1]);
    EXPECT_TRUE(Text("participantPopup/repairTimerLabel").starts_with("29m "))
        << Text("participantPopup/repairTimerLabel");

    Drive("set ads watch\ntap repairButton\nwait 2");
    // Zero stands for no repair, so the ad clears the date instead of moving it to the present.
    EXPECT_EQ(Record().baseRepairDate, 0u);
    EXPECT_FALSE(Active("participantPopup/repairView"));
    EXPECT_TRUE(Active("participantPopup/healthView"));
    EXPECT_TRUE(Find<CommonButton>("participantPopup/actionButton").Clickable());
    EXPECT_EQ(Find<Image>("participantPopup/baseImage").GetSprite(), sprites[0]);

    // A repair that runs out while the popup is open shows the base again by itself.
    Record().baseRepairDate = TimeUtils::GetCurrentTime() + 60;
    ShowPopup<ZombieEventParticipantPopup>("participantPopup");
    EXPECT_TRUE(Active("participantPopup/repairView"));
    // Goes one second past the end of the repair without calling Show again, so the popup has to
    // notice the change while it is open.
    Drive("clock 61\nwait 0.1");
    EXPECT_TRUE(Active("participantPopup/healthView"));
    EXPECT_TRUE(Find<CommonButton>("participantPopup/actionButton").Clickable());

    // Play hides the popup and goes into the stage.
    Drive("tap actionButton\nwait 0.3");
    EXPECT_FALSE(Find("participantPopup").IsActive());
    Drive("until scene ZombieGameplay 10");
}

TEST_F(ZombiePopups, TheTrackShowsTheStagesClearedAndTheirRewards) {
    Launch(5);
    OpenPopups();
    struct Case {
        int stage;
        bool firstClaimed;
        std::array<bool, 3> points, claimable, claimed;
        float fill;
    };
    // At stage 1 nothing is cleared and the bar is empty. At stage 3 the first two stages are
    // cleared: reward 1 is already claimed, reward 2 can be claimed and reward 3 is still to be
    // earned. The three points have two gaps between them, so reaching the third fills the bar.
    for (const Case& track : {Case{1, false, {true, false, false}, {}, {}, 0},
                              Case{3, true, {true, true, true}, {false, true, false}, {true, false, false}, 1}}) {
        SCOPED_TRACE(track.stage);
        // Replaces the whole record, so fields not named here return to their defaults and nothing
        // carries over from the previous case.
        Record() = {.currentStage = track.stage, .isClaimedReward1 = track.firstClaimed, .eventId = "run_7"};
        ShowPopup<ZombieEventParticipantPopup>("participantPopup");
        EXPECT_FLOAT_EQ(Find<Image>("participantPopup/progressFill").FillAmount(), track.fill);
        for (size_t stage = 0; stage < 3; ++stage) {
            SCOPED_TRACE(stage);
            // Reward tiles are named from 1, while the points and the expected arrays count from
            // 0.
            const std::string tile = fmt::format("participantPopup/reward{}/", stage + 1);
            EXPECT_EQ(Find("participantPopup/areaPoints").Children()[stage]->IsActive(), track.points[stage]);
            EXPECT_EQ(Active(tile + "claimableMark"), track.claimable[stage]);
            EXPECT_EQ(Active(tile + "claimedMark"), track.claimed[stage]);
        }
    }

    // Even a reward that can be claimed only shows what it holds here: a permanent bonus has no row.
    Drive("tap reward2Button\nwait 0.5");
    // The record is still that of the stage 3 case, so reward 2 could be claimed. The tap opens
    // the preview and must leave the claim flag unset.
    const auto& preview = Find<RewardPreview>("participantPopup/rewardPreview");
    EXPECT_TRUE(preview.IsPresent());
    EXPECT_EQ(Text("participantPopup/previewGold/label"), "350");
    EXPECT_FALSE(Active("participantPopup/previewGate"));
    EXPECT_FALSE(Record().isClaimedReward2);
}

TEST_F(ZombiePopups, TheEndShowsTheTotalsAndContinuingClearsTheRecordInMemory) {
    Launch(5, R"({"eventId": "run_7", "currentStage": 3, "baseHealthLevel": 6, "isClaimedReward1": true,
                  "totalMeatCollected": 1234, "totalGoldCollected": 2500000})");
    OpenPopups();
    ShowPopup<ZombieCompletePopup>("completePopup");
    EXPECT_EQ(Text("completePopup/meatLabel"), "1,234");
    EXPECT_EQ(Text("completePopup/goldLabel"), "2.50m");

    Drive("tap continueButton\nwait 0.5");
    // Stage, claims and totals return to their starting values, but the base level of 6 is kept,
    // so an upgrade bought with gold outlasts the event.
    EXPECT_EQ(Record().currentStage, 1);
    EXPECT_EQ(Record().eventId, "");
    EXPECT_FALSE(Record().isClaimedReward1);
    EXPECT_EQ(Record().totalMeatCollected, LargeNumber(0));
    EXPECT_EQ(Record().baseHealthLevel, 6);
    EXPECT_FALSE(Find("completePopup").IsActive());
    // Written at the record's next save, not before.
    Drive("expect save ZombieOutbreak.json currentStage = 3");
}

TEST_F(ZombiePopups, TheMenuButtonGoesWithTheEventAndOpensWithItsStage) {
    struct Case {
        int stage;
        uint64_t at;
        bool shown, locked;
    };
    Launch(5);
    // In order: stage 5 before the start is locked, stage 5 during the event is open, stage 4 is
    // below the unlock stage and locked, stage 2 is below the reveal stage and hidden, and one
    // second past the third day the button is gone.
    for (const Case& button :
         {Case{5, Start - 100, true, true}, Case{5, Start + 100, true, false}, Case{4, Start + 100, true, true},
          Case{2, Start + 100, false, false}, Case{5, Start + 3 * Day + 1, false, false}}) {
        // The times are unsigned, so for the case before the start the difference wraps around;
        // the cast turns it back into -100 for the trace.
        SCOPED_TRACE(fmt::format("stage {} at {}", button.stage, static_cast<int64_t>(button.at - Start)));
        Get<LevelDataProcessor>().Data().currentLevel = button.stage;
        ClockAt(button.at);
        // The scene is built anew for each case, after the stage and the clock are set, because
        // the button's presence is checked on a fresh scene.
        OpenPopups();
        const SceneObject* found = Runtime::Get<Scenes>().SceneRoot()->Find("menuButton");
        // A missing button is an expected result here, so the search result is compared with null.
        // The assertion ends the test on a mismatch, before the pointer is used below.
        ASSERT_EQ(found != nullptr, button.shown);
        if (!button.shown)
            continue;
        auto& menu = found->Require<ZombieEventMenuButton>();
        EXPECT_EQ(menu.Clickable(), !button.locked);
        EXPECT_EQ(Active("menuButton/lockedView"), button.locked);
        // The two heights are the "at" and "lockedAt" values given to the button in OpenPopups.
        EXPECT_EQ(found->AnchoredPosition().y, button.locked ? 560 : 600);
        // The text names the unlock stage even when the lock comes from the date, as for a player
        // already at stage 5 before the start.
        if (button.locked)
            EXPECT_EQ(Text("menuButton/levelLabel"), "<size=24>Reach</size>\nStage 5");
    }
}

} // namespace
} // namespace Velkor
