/*
 * Drives the fortune wheel from saves and remote pools through spinning, skipping and claiming,
 * then checks the slots, the payment, the prizes and how the wheel looks and turns. With a free
 * spin due, start-up leads to the wheel; a far-off nextSpinTime leads to Home, from where the
 * tests load the wheel scene themselves. A prize is claimed before the next spin, and the claim
 * after the fourth spin brings in the golden wheel. The zone suite builds its own driver, and the
 * pool lookup needs no game.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Data/Files.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/FortuneWheelDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/Currencies/GoldCurrencyScaling.h"
#include "Game/Meta/LevelSystem/LevelLoader.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Store/FortuneWheel/FortuneWheelController.h"
#include "Platform/Local/LocalServiceLog.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

using namespace FortuneWheel;

// Marks the tutorials, the season notice and the fresh start as already seen, so that start-up can
// go on to Home or the wheel. It is inserted as an argument to fmt::format, so its braces stay
// single.
constexpr const char* Player =
    R"(save TutorialData.json {"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true}
    save Season.json {"noticedSeasonId": "season_1"}
    save Misc.json {"isFreshStartSeen": true})";

/// Spins with an ad, skips the wheel's turn and doubles the prize with another ad.
constexpr const char* SpinAndClaimDouble = R"(until scene FortuneWheel
    set ads watch
    tap spinButton
    wait 1
    tap skipButton
    wait 1
    tap claimDoubleButton
    wait 6)";

/// "gold 100" and the like, slot by slot.
std::string Slots(const std::vector<FortuneWheelReward>& rewards) {
    // Slots are joined in index order, so a comparison with the text checks the order as well as
    // the contents. The reward's type serves as an index into RewardTypeTexts, which must keep the
    // order of the enum.
    std::string text;
    for (const FortuneWheelReward& reward : rewards)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", RewardTypeTexts[static_cast<size_t>(reward.Type)],
                            reward.Amount);
    return text;
}

class FortuneWheelTest : public GameTest {
protected:
    FortuneWheelController& Controller() { return Get<FortuneWheelController>(); }
};

// A spin that an ad pays for shows what it will take: a ticket while the player holds some, else the video.
TEST_F(FortuneWheelTest, TheSpinShowsTheTicketThatItWillTakeInPlaceOfTheAd) {
    for (const auto& [tickets, shown] : {std::pair{0, "videoIcon"}, std::pair{3, "skipAdsIcon"}}) {
        SCOPED_TRACE(tickets);
        // Each round quits first, because the saves are read by the game that starts after them.
        // With the next free spin far off, the coming spin has to be paid for, which is when the
        // icon matters.
        Drive(fmt::format(R"(quit
            {}
            save Level.json {{"currentLevel": 9}}
            save Player.json {{"skipAdsAmount": {}}}
            save FortuneWheel.json {{"totalSpins": 2, "nextSpinTime": 4102444800}}
            until scene Home)",
                          Player, tickets));
        // No free spin is due, so start-up stopped at Home and the wheel has to be opened by hand.
        Get<ISceneLoader>().LoadScene(GameScene::FortuneWheel);
        Drive("until scene FortuneWheel\nwait 1");
        const SceneObject& icon = *Runtime::Get<Scenes>().SceneRoot()->Find("spinButton/adIcon");
        EXPECT_TRUE(icon.IsActiveInHierarchy());
        const SceneObject* face = icon.Find(shown);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->IsActiveInHierarchy());
    }
}

// No ad is to be had: tickets alone pay. The free spin takes none; a paid spin and a doubled claim take one each, at
// once, and report no watched ad.
TEST_F(FortuneWheelTest, ATicketPaysForASpinOrADoubleAtOnceButNeverForTheFreeSpin) {
    // The pool has a single reward, so every spin wins 10 gold. Tickets go 2, 2 after the free
    // spin, 1 after the paid spin and 0 after the double. Gold goes 10 for the plain claim, then
    // 20 more for the doubled one, which makes 30. The waits of 0.1 check that a ticket is taken
    // at once and not at the end of the turn.
    Drive(fmt::format(R"({}
        save Level.json {{"currentLevel": 9}}
        save Player.json {{"skipAdsAmount": 2}}
        config fortunewheel_settings {{"min_stage": 8, "reward_pool": [{{"stage_requirement": 1, "rewards": [{{"Type": "gold", "Weight": 1, "Amount": 10}}]}}]}}
        set ads none
        until scene FortuneWheel
        tap spinButton
        wait 1
        tap skipButton
        wait 1
        expect save Player.json skipAdsAmount = 2
        tap claimButton
        wait 1
        tap spinButton
        wait 0.1
        expect save FortuneWheel.json totalSpins = 2
        expect save Player.json skipAdsAmount = 1
        wait 1
        tap skipButton
        wait 1
        tap claimDoubleButton
        wait 0.1
        expect save Player.json skipAdsAmount = 0
        expect save Player.json goldAmount = 30
        expect not control claimButton
        expect not log "Rw_watched_wheelspin"
        expect not log "Rw_watched_doublespin")",
                      Player));
}

TEST_F(FortuneWheelTest, TheGoldenWheelKeepsThreeOfThePoolAndDoublesThem) {
    // Three spins are behind the player, so the next is the fourth. No pool is configured, and the
    // slots expected below come from the default settings.
    Drive(fmt::format(R"({}
        save Level.json {{"currentLevel": 9}}
        save FortuneWheel.json {{"totalSpins": 3, "nextSpinTime": 4102444800}}
        until scene Home)",
                      Player));
    Get<ISceneLoader>().LoadScene(GameScene::FortuneWheel);
    Drive("until scene FortuneWheel");
    EXPECT_EQ(Slots(Controller().Rewards().Value()),
              "gold 30, gateX2 10, gold 100, skipads 1, doubleblobs 10, pack_common 1");

    // The fourth spin's claim prepares the golden wheel; a fifth made without claiming would have used the plain one.
    Drive("set ads watch\ntap spinButton\nwait 7");
    // The fourth spin has ended, but its prize is still unclaimed, so the plain wheel must stay
    // until then.
    EXPECT_FALSE(Controller().IsGolden());
    Drive("tap claimButton\nwait 1");
    EXPECT_TRUE(Controller().IsGolden());
    // The three kept are gold 100, pack_common 1 and skipads 1. Their doubles, gold 200,
    // pack_common 2 and skipads 2, fill the other three slots, mixed in among them.
    EXPECT_EQ(Slots(Controller().Rewards().Value()),
              "gold 100, pack_common 1, gold 200, skipads 1, pack_common 2, skipads 2");
}

// The frame, the face and the background, as "frame face" and whether the background is golden yet.
std::string WheelLook() {
    SceneObject& root = *Runtime::Get<Scenes>().SceneRoot();
    const Color background = root.Find("background")->Require<Image>().GetColor();
    // The golden background is recognised by red 1 and green 182/255, about 0.714. The margin of
    // 0.01 absorbs rounding, but a fade that is still under way counts as plain.
    const bool golden = std::abs(background.r - 1) < 0.01f && std::abs(background.g - 182 / 255.0f) < 0.01f;
    return fmt::format("{} {} {}", root.Find("wheelFrame")->Require<Image>().GetSprite().Name(),
                       root.Find("wheelFace")->Require<Image>().GetSprite().Name(), golden ? "golden" : "plain");
}

TEST_F(FortuneWheelTest, TheWheelTurnsGoldenWithTheFourthClaimOrAtOnceWhenEnteredAfterIt) {
    // With 3 spins saved, the change must happen before the player's eyes; with 4 the wheel has to
    // come up golden, with no claim to set it off.
    for (const int spins : {3, 4}) {
        SCOPED_TRACE(spins);
        Drive(fmt::format(R"(quit
            {}
            save Level.json {{"currentLevel": 9}}
            save FortuneWheel.json {{"totalSpins": {}, "nextSpinTime": 4102444800}}
            until scene Home)",
                          Player, spins));
        Get<ISceneLoader>().LoadScene(GameScene::FortuneWheel);
        Drive("until scene FortuneWheel\nwait 1");
        if (spins == 4) {
            EXPECT_EQ(WheelLook(), "FortuneWheel/FrameGold FortuneWheel/FaceGold golden");
            continue;
        }
        EXPECT_EQ(WheelLook(), "FortuneWheel/Frame FortuneWheel/Face plain");
        // Not when the fourth spin ends, but when its prize is claimed.
        Drive("set ads watch\ntap spinButton\nwait 7");
        // A whole turn later the look is unchanged, which separates the end of the spin from the
        // claim as the trigger.
        EXPECT_EQ(WheelLook(), "FortuneWheel/Frame FortuneWheel/Face plain");
        Drive("tap claimButton\nwait 1");
        EXPECT_EQ(WheelLook(), "FortuneWheel/FrameGold FortuneWheel/FaceGold golden");
    }
}

// The rim lights chase round six times as the wheel turns, slowing down over the last two rounds.
TEST_F(FortuneWheelTest, TheLightsChaseRoundSixTimesAndSlowDownAtTheEnd) {
    Drive(fmt::format("{}\nsave Level.json {{\"currentLevel\": 9}}\nuntil scene FortuneWheel", Player));
    // The lights are used in the order in which the search returns them, and the chase is expected
    // to follow that same order.
    const std::vector<CanvasGroup*> lights =
        Runtime::Get<Scenes>().SceneRoot()->Find("lights")->GetComponentsInChildren<CanvasGroup>();
    ASSERT_EQ(lights.size(), 12u);
    Drive("tap spinButton");
    // When each light comes on, round after round.
    std::vector<std::pair<double, size_t>> lit;
    std::vector<bool> on(lights.size());
    // 660 frames of 0.0167 seconds make about 11 seconds. The chase needs about 9.2: four rounds
    // of 12 steps at 0.085, one at 0.17 and one at 0.255.
    for (int frame = 0; frame < 60 * 11; ++frame) {
        Drive("wait 0.0167");
        for (size_t i = 0; i < lights.size(); ++i) {
            // Only the frame in which a light passes half brightness is recorded. Without the
            // remembered state, a light would be entered again for every frame it stays on.
            if (!on[i] && lights[i]->Alpha() > 0.5f)
                lit.emplace_back(Time::Now(), i);
            on[i] = lights[i]->Alpha() > 0.5f;
        }
    }
    ASSERT_EQ(lit.size(), 6 * lights.size());
    // Entry 13 must be light 1, since 13 % 12 is 1. A skipped or repeated light shifts the rest
    // and fails here.
    for (size_t at = 0; at < lit.size(); ++at)
        ASSERT_EQ(lit[at].second, at % lights.size()) << at;
    const auto round = [&](size_t pass) {
        // A round's step is the time from its first light to its last, divided by the 11 gaps
        // between them. Being a frame late at one end shifts that mean by only about 0.0015, well
        // inside the margin of 0.004.
        return (lit[(pass + 1) * lights.size() - 1].first - lit[pass * lights.size()].first) /
               static_cast<double>(lights.size() - 1);
    };
    for (size_t pass = 0; pass < 4; ++pass)
        EXPECT_NEAR(round(pass), 0.085, 0.004) << pass;
    // The fifth round takes twice the first step of 0.085 and the sixth three times.
    EXPECT_NEAR(round(4), 0.17, 0.004);
    EXPECT_NEAR(round(5), 0.255, 0.004);
}

TEST_F(FortuneWheelTest, EveryPrizeLandsUnderThePointerWhetherItTurnsOrIsSkipped) {
    Drive(fmt::format("{}\nsave Level.json {{\"currentLevel\": 20}}\nuntil scene FortuneWheel\nset ads watch", Player));
    for (int spin = 0; spin < 5; ++spin) {
        // Even spins are skipped and odd ones turn to their end, so both ways of stopping are
        // measured. The fifth spin follows the fourth claim and so also covers the golden wheel.
        Drive(spin % 2 ? "tap spinButton\nwait 7" : "tap spinButton\nwait 1\ntap skipButton\nwait 0.5");
        const int slot = Controller().ActiveIndex();
        // Slot i sits at 30 - 60 i degrees from the top, so the wheel must rest at 330 + 60 i, give or take 20.
        const SceneObject& wheel = *Runtime::Get<Scenes>().SceneRoot()->Find("spinGroup");
        const float resting = std::fmod(wheel.LocalEulerAngles().z + 360, 360);
        // Slot 0 gives 330 and slot 1 gives 390, which wraps to 30.
        const float wanted = std::fmod(330.0f + 60.0f * static_cast<float>(slot), 360);
        // Gives the shortest signed difference, so that angles on both sides of zero compare
        // correctly. Resting at 350 with 10 wanted: 340 + 540 is 880, which leaves 160 after the
        // modulo, and 160 - 180 is -20.
        const float off = std::fmod(resting - wanted + 540, 360) - 180;
        // A slot is 60 degrees wide, so 20 either way still leaves 10 to its border. The extra
        // 0.01 is for float error.
        EXPECT_LE(std::abs(off), 20.01f) << "spin " << spin << " on slot " << slot;
        Drive("tap claimButton\nwait 1");
    }
    EXPECT_EQ(Get<FortuneWheelDataProcessor>().Data().totalSpins, 5);
}

// The pointer ticks once for each peg that comes under it, however many frames the peg stays there.
TEST_F(FortuneWheelTest, ThePointerTicksOnceForEachPegThatComesUnderIt) {
    Drive(fmt::format("{}\nsave Level.json {{\"currentLevel\": 9}}\nuntil scene FortuneWheel\ntap spinButton\nwait 7",
                      Player));
    // Counts the light impacts in the whole service log, including those from earlier in the test,
    // so only a difference between two counts means anything.
    const auto ticks = [] {
        const std::string log = Runtime::Get<Files>().Read(LocalServiceLog::FileName).value_or("");
        int count = 0;
        for (size_t at = log.find("impact Light"); at != std::string::npos; at = log.find("impact Light", at + 1))
            ++count;
        return count;
    };
    // The spin above has ticked too. It must have come to rest before this count, or its last
    // ticks would be mixed with those of the turn by hand.
    const int before = ticks();
    // Turned by hand, half a degree a frame, across the peg at the top and on to the next.
    SceneObject& wheel = *Runtime::Get<Scenes>().SceneRoot()->Find("spinGroup");
    // From -8 to 68 degrees the wheel passes the slot borders at 0 and 60, hence the two ticks
    // expected. At half a degree a frame a peg stays near the pointer for several frames, which
    // would give extra ticks if each frame counted.
    for (float angle = -8; angle <= 68; angle += 0.5f) {
        wheel.SetLocalRotation(AngleAxis(angle, Axis::Forward));
        Drive("wait 0.017");
    }
    EXPECT_EQ(ticks() - before, 2);
}

TEST_F(FortuneWheelTest, AShortPoolLeavesItsSlotsEmptyAndAStageWithoutOneHasNoWheel) {
    // Stage 9 meets the requirement of 5 but not that of 30, so the pool of two rewards fills the
    // six slots. A full spin and claim follow, to show that the empty slots disturb neither.
    Drive(fmt::format(R"({}
        save Level.json {{"currentLevel": 9}}
        config fortunewheel_settings {{"min_stage": 8, "reward_pool": [{{"stage_requirement": 5, "rewards": [{{"Type": "gold", "Weight": 1, "Amount": 40}}, {{"Type": "bricks", "Weight": 1, "Amount": 7}}]}}, {{"stage_requirement": 30, "rewards": []}}]}}
        until scene FortuneWheel
        expect log "has 2 of its 6 rewards"
        expect not text "10m"
        tap spinButton
        wait 1
        tap skipButton
        wait 0.5
        tap claimButton
        wait 1)",
                      Player));
    EXPECT_EQ(Slots(Controller().Rewards().Value()), "gold 40, bricks 7");

    // Before every pool's stage: no wheel at start, and no button.
    Drive(R"(quit
        save Level.json {"currentLevel": 4}
        save FortuneWheel.json {}
        config fortunewheel_settings {"min_stage": 1, "reward_pool": [{"stage_requirement": 5, "rewards": []}]}
        until scene Home
        expect not control fortuneWheelButton)");
}

// A stage takes the pool of the highest requirement that it meets, the first listed of equals, whatever the order.
TEST(FortuneWheelPools, AStageTakesThePoolOfTheHighestRequirementItMeets) {
    FortuneWheelConfig config;
    // The pools are listed out of order, and two of them require 10 with amounts 2 and 3, so
    // neither the last listed nor the last match can pass for the right answer.
    for (const auto& [requirement, amount] : {std::pair{10, 2}, {1, 1}, {30, 4}, {10, 3}})
        config.RewardPool.push_back({requirement, {{RewardType::Gold, 1, amount}}});
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 4}, {99, 4}};
    for (const auto& [stage, amount] : cases) {
        // Stage 0 meets no requirement, for which FindPool returns null; the amount 0 stands for
        // that in the table.
        const FortuneWheelRewardPool* pool = config.FindPool(stage);
        EXPECT_EQ(pool ? pool->Rewards.front().Amount : 0, amount) << "stage " << stage;
    }
}

// The slots write the bonuses' minutes as "15m"; the prize under them is the plain number.
TEST_F(FortuneWheelTest, ABonusPrizeShowsItsPlainMinutesWhereItsSlotSaysThemWithAnM) {
    // Only gateX2 has a weight above zero, so the spin must land on slot 1 although all six slots
    // are filled.
    Drive(fmt::format(R"({}
        save Level.json {{"currentLevel": 9}}
        config fortunewheel_settings {{"min_stage": 8, "reward_pool": [{{"stage_requirement": 1, "rewards": [{{"Type": "gold", "Weight": 0, "Amount": 30}}, {{"Type": "gateX2", "Weight": 1, "Amount": 15}}, {{"Type": "doubleblobs", "Weight": 0, "Amount": 20}}, {{"Type": "skipads", "Weight": 0, "Amount": 2}}, {{"Type": "bricks", "Weight": 0, "Amount": 40}}, {{"Type": "pack_epic", "Weight": 0, "Amount": 1}}]}}]}}
        until scene FortuneWheel
        expect text "15m"
        expect text "20m"
        tap spinButton
        wait 1
        tap skipButton
        wait 1
        expect text "YOU WON!")",
                      Player));
    const SceneObject& prize = *Runtime::Get<Scenes>().SceneRoot()->Find("prizeAmount");
    EXPECT_EQ(prize.Require<Label>().Text(), "15");
    const SceneObject& slot = *Runtime::Get<Scenes>().SceneRoot()->Find("slots/slot1/amountLabel");
    EXPECT_EQ(slot.Require<Label>().Text(), "15m");
}

// Each kind of prize, won in slot 2 alone and claimed doubled: counts take twice the amount, bonuses twice its minutes.
TEST_F(FortuneWheelTest, EachKindOfPrizeGrantsWhatItNamesAndADoubledOneTwiceAsMuch) {
    struct Case {
        const char* type;
        const char* saved;
    };
    // The amount is 30, and doubled it is 60. Bricks read 1060 because an empty player save
    // already starts with 1000. The two timed bonuses have no count to compare, so they carry null
    // and are checked by their expiry.
    const Case cases[] = {{"gold", "Player.json goldAmount = 60"},
                          {"skipads", "Player.json skipAdsAmount = 60"},
                          {"pack_common", "Player.json commonPacks = 60"},
                          {"pack_epic", "Player.json epicPacks = 60"},
                          {"pack_legendary", "Player.json legendaryPacks = 60"},
                          {"bricks", "Player.json bricksAmount = 1060"},
                          {"gateX2", nullptr},
                          {"doubleblobs", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::string rewards;
        // The five other slots hold gold of weight 0: they fill the wheel but cannot be won.
        for (int slot = 0; slot < 6; ++slot)
            rewards += fmt::format(R"({}{{"Type": "{}", "Weight": {}, "Amount": 30}})", slot ? ", " : "",
                                   slot == 2 ? c.type : "gold", slot == 2 ? 1 : 0);
        // Player, bonus and wheel saves are emptied for each kind, so that nothing granted in an
        // earlier round adds to this one and a free spin is due again.
        Drive(fmt::format(R"(quit
            {}
            save Level.json {{"currentLevel": 9}}
            save Player.json {{}}
            save BonusData.json {{}}
            save FortuneWheel.json {{}}
            config fortunewheel_settings {{"min_stage": 8, "reward_pool": [{{"stage_requirement": 1, "rewards": [{}]}}]}})",
                          Player, rewards));
        Drive(SpinAndClaimDouble);
        if (c.saved) {
            Drive(fmt::format("expect save {}", c.saved));
            continue;
        }
        const BonusData& bonus = Get<BonusDataProcessor>().Data();
        // The comparison goes through a string_view so that it compares the text; two char
        // pointers would compare addresses.
        const uint64_t expiry =
            c.type == std::string_view("gateX2") ? bonus.GateX2ExpiryDate : bonus.DoubleEarningsExpiryDate;
        // Both times are made signed before the subtraction, so an expiry already past gives a
        // negative number and not a huge unsigned one.
        const int64_t left = static_cast<int64_t>(expiry) - static_cast<int64_t>(TimeUtils::GetCurrentTime());
        // 30 minutes doubled are 3600 seconds. The 10 seconds of slack cover the waits between the
        // claim and this reading.
        EXPECT_GE(left, 3590);
        EXPECT_LE(left, 3600);
    }
}

TEST_F(FortuneWheelTest, HugePrizesHoldTheMostRatherThanTakeAway) {
    // Slot 2 alone can win, and holds the most that an int can.
    const auto hugeThirdSlot = [](const char* type) {
        // 2147483647 is the largest int, so doubling it or adding to it in an int would overflow.
        std::string rewards;
        for (int slot = 0; slot < 6; ++slot)
            rewards += fmt::format(R"({}{{"Type": "{}", "Weight": {}, "Amount": {}}})", slot ? ", " : "",
                                   slot == 2 ? type : "gold", slot == 2 ? 1 : 0, slot == 2 ? 2147483647 : 1);
        return fmt::format(
            R"(config fortunewheel_settings {{"min_stage": 8, "reward_pool": [{{"stage_requirement": 1, "rewards": [{}]}}]}})",
            rewards);
    };
    Drive(fmt::format(R"({}
        save Level.json {{"currentLevel": 9}}
        save Player.json {{"goldAmount": 50}}
        {})",
                      Player, hugeThirdSlot("gold")));
    Drive(SpinAndClaimDouble);
    // The doubled prize stays at 2147483647 and is added to the 50 already held. The total is
    // larger than an int, so the gold itself is not held to that limit.
    Drive("expect save Player.json goldAmount = 2147483697");

    // The golden wheel's doubles, and packs added to those held, stop there too. The packs held open first.
    Drive(fmt::format(R"(quit
        save Player.json {{"commonPacks": 5}}
        save FortuneWheel.json {{"totalSpins": 4, "nextSpinTime": 4102444800}}
        {}
        until scene PackOpen)",
                      hugeThirdSlot("pack_common")));
    // The packs held took start-up to their own scene, so the wheel is opened from there once that
    // scene is up.
    Get<ISceneLoader>().LoadScene(GameScene::FortuneWheel);
    Drive("until scene FortuneWheel");
    // Four spins are saved, so the golden wheel is there at once. The doubled pack holds the same
    // amount as the pack itself, while gold 1 still becomes 2.
    EXPECT_EQ(Slots(Controller().Rewards().Value()),
              "pack_common 2147483647, gold 1, pack_common 2147483647, gold 1, gold 2, gold 2");
    // The prize is claimed plainly here: whichever pack slot wins already holds the most, and the
    // count saved must end at that same limit.
    Drive(R"(tap spinButton
        wait 1
        tap skipButton
        wait 1
        tap claimButton
        wait 1
        expect save Player.json commonPacks = 2147483647)");
}

// The parameter is the player's offset from UTC in hours. The driver is a member built from it,
// because the zone has to be set before the game starts.
class FortuneWheelZones : public ::testing::TestWithParam<int> {
protected:
    // Runs one more, empty journey after each test and expects it to report nothing.
    void TearDown() override { EXPECT_EQ(driver.RunJourney(""), ""); }

    // The runtime takes its offset in seconds, so -8 becomes -28800. The fixed start time lets the
    // test work out the next morning exactly.
    Driver driver{{.runtime = {.startTime = TestStartTime, .utcOffset = GetParam() * 3600, .echoLogFrom = {}}}};
};

TEST_P(FortuneWheelZones, TheNextFreeSpinIsTheNextMorningOfThePlayersZone) {
    ASSERT_EQ(driver.RunJourney(fmt::format("{}\nsave Level.json {{\"currentLevel\": 9}}\nuntil scene FortuneWheel\n"
                                            "tap spinButton\nwait 7\ntap claimButton\nwait 1",
                                            Player)),
              "");
    driver.Game().Game();
    const FortuneWheelData& saved =
        Runtime::Get<Scenes>().ProjectRoot()->GetContainer().Resolve<FortuneWheelDataProcessor>().Data();
    EXPECT_EQ(saved.totalSpins, 1);

    // 06:00 on the wall clock of the player's zone, later today or tomorrow.
    const auto now = static_cast<int64_t>(TestStartTime);
    const auto next = static_cast<int64_t>(saved.nextSpinTime);
    EXPECT_GT(next, now);
    // Two days is a loose bound, since the next morning may fall on the following day; the exact
    // hour is checked separately.
    EXPECT_LE(next - now, 2 * 86400);
    // Moves the time into the player's zone and takes the second of the day. For -8, 06:00 is
    // 14:00 UTC: 50400 - 28800 is 21600, which is 6 * 3600. The second modulo is needed because %
    // keeps the sign of a negative number.
    EXPECT_EQ(((next + GetParam() * 3600) % 86400 + 86400) % 86400, 6 * 3600);
}

// One zone on UTC, one behind it and one ahead, so that an offset applied with the wrong sign
// shows.
INSTANTIATE_TEST_SUITE_P(Zones, FortuneWheelZones, ::testing::Values(0, -8, 9));

TEST_F(FortuneWheelTest, AFreshStartPlaysStageTenOnItsOwnField) {
    // Leaves isFreshStartSeen unset, unlike the shared Player saves, so that start-up leads to the
    // fresh start.
    Drive(R"(save Level.json {"currentLevel": 20, "highestLevel": 20}
        save TutorialData.json {"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "stageChallengeTutorialStep": 2}
        save Season.json {"noticedSeasonId": "season_1"}
        save FortuneWheel.json {"nextSpinTime": 4102444800}
        save FlashDeals.json {"activeOffer": {"productId": "vk_flashdeals_gold_1", "endTime": 4102444800, "isPurchased": true}}
        config product_popups_enabled false
        until scene FreshStart)");
    // At stage 20 gold counts double. The check is the baseline for the same call after the reset,
    // which must give 100.
    EXPECT_EQ(Get<GoldCurrencyScaling>().ScaleGold(100), 200);
    // What start-up read ahead is the old stage's.
    Get<LevelLoader>().LoadLevelImmediate();
    Drive(R"(wait 1
        tap introContinueButton
        wait 1
        tap featsContinueButton
        wait 2
        tap acceptButton
        wait 1.1
        tap acceptButton
        until scene Home)");
    // The store's gold is that of stage 10 again, also in the store that Home priced as it came up.
    EXPECT_EQ(Get<GoldCurrencyScaling>().ScaleGold(100), 100);
    // Under the old scale this product would still give 400, so 200 shows that the store was
    // priced again and not left as start-up had it.
    EXPECT_EQ(Get<PurchasableController>().GetPurchasable("vk_gold_1")->ProductData().Golds, 200);
    Drive(R"(tap playTabButton
        until scene Game)");
    // LevelIndex counts from zero, so stage 10 is index 9.
    EXPECT_EQ(Get<ICurrentLevel>().LevelIndex() + 1, 10);
    // The stage number alone could be right while the field read ahead for stage 20 is still in
    // use, so the loaded level's path is compared with the one in the current stage's settings.
    EXPECT_EQ(Get<LevelLoader>().ActiveLevel().Path(),
              Get<ICurrentLevel>().LevelSettings().levelGameplayReference.Path());
}

} // namespace
} // namespace Velkor
