/*
 * Follows a mystery box from its drop through the taps that break it to the payment of its prize,
 * plain or multiplied by an ad. Start configures the boxes, enters the level and subscribes to the
 * spawner, so the fixture always holds the latest box; BreakBox then taps that box on screen like
 * a player. Each box has to be claimed before another drops, and prizes are checked through the
 * saved totals, which add up over a test.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxRewards.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxSpawner.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxView.h"
#include "Game/Gameplay/MysteryBox/MysteryRewardHandler.h"
#include "Platform/AdMediation.h"
#include "Support/QuietLevelTest.h"

namespace Velkor {
namespace {

/// A box drops every 5 s. Blobs are 2,250 at half the target and take three taps; gold is 12, and takes two.
class MysteryBoxTest : public QuietLevelTest {
protected:
    // The weights are the inner members of reward_weight_map, without braces, because the format
    // string supplies those.
    void Start(std::string_view weights) {
        Drive(fmt::format(
            R"(config mystery_box_config {{"interval":5,"blobs_hit_numbers":[3],"gold_hit_numbers":[2],)"
            R"("reward_weight_map":{{{}}},"gold_reward_config":{{"max_gold":99,"level_reward_to_gold_rate":0.125}},)"
            R"("blob_reward_config":{{"min_mult":2,"max_mult":2,"progress_mult":10,"progress_pow_base":2,)"
            R"("progress_pow_mult":2,"level_target_mult":0.1}}}})",
            weights));
        EnterLevel();
        Get<LevelDataProcessor>().Data().levelBlobsProgress = 5000;
        // The Ref goes empty when the box is destroyed. Both the tapping loop and the checks for a
        // missing box depend on that.
        Get<MysteryBoxSpawner>().OnBoxSpawned.Subscribe(owner, [this](Ref<MysteryBoxView> dropped) { box = dropped; });
    }

    /// Taps the next box until it breaks, and gives the number of taps once its page is up.
    int BreakBox() {
        // One second more than the interval, which leaves the box time to drop.
        Drive("wait 6");
        const Vec3 middle = box->Object().Position() + Vec3(0, 0.5f, 0);
        // The tap command wants fractions of the screen measured from the top, while the camera
        // counts from the bottom, hence 1 minus y further down.
        const Vec2 point = Vec2(Camera::Main()->WorldToScreen(middle)) / Screen::Size();
        int taps = 0;
        // The limit of 20 turns a box that never breaks into a wrong count instead of an endless
        // loop.
        for (; box && taps < 20; ++taps)
            Drive(fmt::format("tap {} {}\nwait 0.1", point.x, 1 - point.y));
        Drive("wait 0.5\nexpect not text \"MYSTERY BOX\"\nuntil control claimButton 2\nwait 0.5");
        return taps;
    }

    static constexpr const char* OnlyGold = R"("Blobs":0,"Gold":1,"CommonPack":0)";
    Ref<MysteryBoxView> box;
};

TEST_F(MysteryBoxTest, ATapOnTheFieldShowsWhereItLandedAndOneOnABoxDoesNot) {
    Start(OnlyGold);
    // Marks that have almost faded out count as gone, so only those a player could still see are
    // returned.
    const auto shownMarks = [] {
        std::vector<Vec2> shown;
        for (const Image* mark : Runtime::Get<Scenes>().SceneRoot()->Find("tapMarks")->GetComponentsInChildren<Image>())
            if (mark->IsRunning() && mark->Alpha() > 0.05f)
                shown.push_back(Vec2(mark->Object().Position()));
        return shown;
    };
    Drive("tap 0.3 0.6\nwait 0.05");
    ASSERT_EQ(shownMarks().size(), 1);
    EXPECT_NEAR(shownMarks()[0].x, 0.3f * Screen::Size().x, 1);
    // A tap at 0.6 from the top lies at 0.4 from the bottom, the direction in which positions are
    // measured.
    EXPECT_NEAR(shownMarks()[0].y, 0.4f * Screen::Size().y, 1);
    // The first mark is still fading when the second tap lands, so both must show at once.
    Drive("tap 0.6 0.6\nwait 0.05");
    EXPECT_EQ(shownMarks().size(), 2);
    Drive("wait 0.5");
    EXPECT_TRUE(shownMarks().empty());

    Drive("wait 6");
    const Vec2 onBox =
        Vec2(Camera::Main()->WorldToScreen(box->Object().Position() + Vec3(0, 0.5f, 0))) / Screen::Size();
    Drive(fmt::format("tap {} {}\nwait 0.05", onBox.x, 1 - onBox.y));
    EXPECT_TRUE(shownMarks().empty());
}

struct Prize {
    const char* name;
    const char* weights;
    int taps;
    const char* saved;
    int amount;

    // Lets the test framework print the name of a prize instead of its raw bytes.
    friend void PrintTo(const Prize& prize, std::ostream* out) { *out << prize.name; }
};

class MysteryPrizeTest : public MysteryBoxTest, public ::testing::WithParamInterface<Prize> {};

TEST_P(MysteryPrizeTest, IsPaidPlainlyAndThenDoubled) {
    const Prize& prize = GetParam();
    Drive(
        R"(save Deck.json {"Cards":{"basic_tube":{"id":"basic_tube","type":1},"sawblade":{"id":"sawblade","type":2}}})");
    Start(prize.weights);
    EXPECT_EQ(BreakBox(), prize.taps);
    // Longer than the interval, so a box would have dropped by now if the open claim did not hold
    // it back.
    Drive("wait 6");
    EXPECT_FALSE(box) << "the next box waits for the claim";
    Drive(fmt::format("tap claimButton\nwait 1.1\nexpect save {} = {}", prize.saved, prize.amount));

    // The progress is put back so that the second prize is the same size as the first.
    Get<LevelDataProcessor>().Data().levelBlobsProgress = 5000;
    BreakBox();
    // The total holds the plain claim and the doubled one, so 12 gold becomes 12 + 24 = 36.
    Drive(fmt::format("tap multiplyButton\nwait 2.5\nexpect save {} = {}", prize.saved, 3 * prize.amount));
    Drive("expect log \"Rw_watched_mystery_box_multiply\"\nexpect not text \"MYSTERY BOX\"");
}

// CommonPack has no entry among the hit numbers in the config, and such a box breaks at the first
// tap.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MysteryPrizeTest,
    ::testing::Values(Prize{"Blobs", R"("Blobs":1,"Gold":0,"CommonPack":0)", 3, "Level.json blobsAmount", 2250},
                      Prize{"Gold", R"("Blobs":0,"Gold":1,"CommonPack":0)", 2, "Player.json goldAmount", 12},
                      Prize{"PackWithNoTapsListed", R"("Blobs":0,"Gold":0,"CommonPack":1)", 1,
                            "Player.json commonPacks", 1}));

TEST_F(MysteryBoxTest, AnAdThatPaysLateDoesNotPayOverAPlainClaim) {
    Start(OnlyGold);
    BreakBox();
    Drive("set ads close\ntap multiplyButton\nwait 2\ntap claimButton");
    // The reward arrives after the plain claim has already been made, and must not add to the 12
    // gold.
    Get<IAdMediation>().RewardedAds().OnRewardReceived.Raise();
    Drive("wait 1.1\nexpect save Player.json goldAmount = 12");
}

TEST_F(MysteryBoxTest, ARestoredCountdownStands) {
    // The saved 2 seconds must win over the configured interval of 5: no box after one second, and
    // a box after two. The large offer time keeps a reward offer out of the way.
    Drive(R"(save Session.json {"SavedSession":{"MysteryBoxTimeLeft":2,"RewardOfferTimeLeft":999}})");
    Start(OnlyGold);
    Drive("wait 1");
    EXPECT_FALSE(box);
    Drive("wait 1");
    EXPECT_TRUE(box);
}

TEST_F(MysteryBoxTest, BlobsAreNotDrawnPastTheTargetAndTheAssetKeepsItsWeight) {
    // At this weight a draw would practically always give blobs. Getting gold therefore means that
    // blobs were left out, as the progress had reached the target.
    Start(R"("Blobs":987654,"Gold":1,"CommonPack":0)");
    Get<LevelDataProcessor>().Data().levelBlobsProgress = 10000;
    EXPECT_EQ(Get<MysteryRewardHandler>().GenerateReward()->RewardType(), MysteryRewardType::Gold);
    // The configured weight must not be written into the shared asset, where it would outlast this
    // level.
    EXPECT_NE(Asset<MysteryBoxRewardConfig>("MysteryBox/Rewards/Blobs")->weight, 987654);
}

} // namespace
} // namespace Velkor
