/*
 * Repeats one long tour of the game and demands that the numbers of live objects, tasks, tweens
 * and subscriptions come back to the same values after each measured round. The set-up pins down
 * what could change the screens between rounds, warm-up rounds fill the caches, and the last of
 * them gives the baseline. Heap use is compared once, at the end, with some room for growth.
 */
#include "Support/GameTest.h"
#include "Support/OutsideData.h"

#include <malloc.h>

namespace Velkor {
namespace {

class LeakTest : public GameTest {
protected:
    void SetUp() override {
        // A round has to be repeatable dozens of times: 1e9 gold keeps paying for a pack that
        // costs 1, and the target of 1e30 keeps stage 23 from being completed. The script ends on
        // Home, where a round starts.
        Drive(SampleScript("Late") + R"(
            save Player.json {"goldAmount": 1e9}
            save Level.json {"currentLevel": 23, "trapLevel": 3, "enemiesLevel": 8}
            save FlashDeals.json {"activeOffer": {"productId": "vk_flashdeals_gold_1", "endTime": 4102444800, "isPurchased": true}}
            save FortuneWheel.json {"nextSpinTime": 4102444800}
            save TutorialData.json {"zombieTutorialComplete": true, "strongholdTownHallTutorialComplete": true, "trapTutorialComplete": true, "tapBoostTutorialComplete": true, "abilityTutorialComplete": true, "abilityUsageTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "stageChallengeTutorialStep": 9}
            # The store's offers of the day would change in the middle, and with them what the store shows.
            save Store.json {"offerResetTime": 4102444800}
            config product_popups_enabled false
            config level_settings {"levels": {"23": {"target": 1e30}}}
            config pack_settings {"common_pack": {"gold_cost": 1, "common_chance": 1}}
            config int_first 1e9
            config int_interval 1e9
            # A mission that is completed stops listening, which would read as a change.
            config season_config {"end_date": 0}
            set ads watch
            set purchase ok
            until scene Home
            # The stronghold caches its sounds and templates on the first visit, before the count.
            until control codexTabButton
            tap codexTabButton
            until scene Stronghold
            wait 2
            tap homeButton
            until scene Home)");
    }

    /// Home, a level, home, a pack, a purchase in the store, the wheel, the stronghold and the event's level. Gives the
    /// counts of what is alive after it.
    Json GoRound() {
        // Ends on Home, since the next round goes on from there. The last wait lets the scene
        // settle; a count taken in the middle of an animation would differ from round to round.
        Drive(R"(
            resume
            tap abilityCastButton
            wait 0.5
            tap 0.5 0.5
            wait 2
            resume
            tap homeButton
            until scene Home
            tap deckTabButton
            wait 0.5
            tap buyCommonPack
            until text "TAP TO OPEN"
            wait 0.5
            tap openButton
            until control continueButton
            tap continueButton
            until scene Home
            wait 2
            tap storeTabButton
            wait 1
            tap packsTab
            wait 1
            tap vk_gold_2
            until control continueButton
            tap continueButton
            wait 4
            tap playTabButton
            wait 1
            tap fortuneWheelButton
            until scene FortuneWheel
            wait 1
            tap closeButton
            until scene Home
            wait 1
            tap codexTabButton
            until scene Stronghold
            wait 2
            tap homeButton
            until scene Home
            wait 1
            tap zombieEventButton
            until control zombiePlayButton 5
            wait 1
            tap zombiePlayButton
            until scene ZombieGameplay 10
            wait 5
            tap homeButton
            wait 0.5
            tap leaveButton
            until scene Home 10
            wait 2
            log)");
        return Counts();
    }

    Json Counts() {
        // Picks four of the stats. They are compared exactly, so a figure that varies on its own
        // must not be added.
        Json stats = driver.Execute("stats");
        Json counts;
        for (const char* name : {"objects", "tasks", "tweens", "subscriptions"})
            counts[name] = stats[name];
        return counts;
    }
};

/// The first rounds fill the caches and the pools; measured, they settle within ten.
constexpr int WarmUpRounds = 10;
/// LEAK_ROUNDS=100 gives the full measure; the suite takes fewer.
int Rounds() {
    // The variable goes before both defaults below.
    if (const char* rounds = std::getenv("LEAK_ROUNDS"))
        return std::atoi(rounds);
#ifdef VELKOR_SANITIZED
    return 3;
#else
    return 20;
#endif
}

TEST_F(LeakTest, RoundsOfEveryPlaceLeaveNothingBehind) {
    std::string counts;
    // counts is overwritten in each pass, so the last warm-up round alone sets the baseline.
    for (int round = 0; round < WarmUpRounds; ++round)
        counts = GoRound().ToText();
    // Read after the warm-up, so that filled caches and pools are not taken for growth.
    const size_t heap = mallinfo2().uordblks;

    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        // A check of the connection may just be under way.
        if (GoRound().ToText() != counts)
            Drive("wait 1");
        // Counts afresh, with an extra second only after a mismatch, so a passing task is forgiven
        // and a lasting one is not. One object left over per round already fails in round 0.
        ASSERT_EQ(Counts().ToText(), counts) << "in round " << round;
    }
    // The analytics log grows by about 1 KB a round until it is full. The sanitizers' own heap reads as 0 here.
    const size_t heapAfter = mallinfo2().uordblks;
    fmt::print("{} after each of {} rounds; heap from {} to {} KB\n", counts, rounds, heap / 1024, heapAfter / 1024);
    // The 512 KB are for all the rounds together: over 20 rounds, a steady leak of about 26 KB a
    // round fails. Where the heap reads as 0, this holds by itself and the counts alone decide.
    EXPECT_LE(heapAfter, heap + 512 * 1024);
}

} // namespace
} // namespace Velkor
