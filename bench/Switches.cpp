#include "BenchGame.h"
#include "Measures.h"
#include "Support/Crowd.h"

#include <set>

namespace Velkor::Bench {
namespace {

constexpr int Tries = 3;

/// The same frames at every try, so that each can be given its best time.
struct Frame {
    double milliseconds;
    /// What the player was doing.
    std::string_view leg;
    /// "Home to Game" for the frame that switches, and else empty.
    std::string sceneSwitch;
};

using Leg = std::pair<std::string_view, std::string_view>;

/// The offer to start over, which comes at the start to a player past stage 10 who has not answered it.
constexpr Leg OfferTour[] = {
    {"starting at the offer", "until scene FreshStart\nwait 1"},
    {"declining it", "tap introContinueButton\nwait 1\ntap featsContinueButton\nwait 1\ntap declineButton\n"
                     "until scene Home\nwait 0.5"},
};

/// The wheel and the outbreak, from home.
constexpr Leg EventTour[] = {
    {"starting", "until scene Home\nwait 1"},
    {"the wheel", "tap fortuneWheelButton\nuntil scene FortuneWheel\nwait 1"},
    {"leaving the wheel", "tap closeButton\nuntil scene Home\nwait 1"},
    {"the outbreak's introduction",
     "tap zombieEventButton\nwait 1\ntap zombieJoinButton\nuntil scene EventPreview\nwait 1"},
    {"the outbreak's first stage",
     "until control zombiePreviewContinue 10\ntap zombiePreviewContinue\nuntil scene ZombieGameplay 10\nwait 2"},
    {"leaving the outbreak", "tap homeButton\nwait 0.5\ntap leaveButton\nuntil scene Home 10\nwait 0.5"},
};

/// An outbreak that has begun, and that the sample stage may join: the record of the tours' own outbreak is cleared.
constexpr std::string_view EventSaves =
    "save ZombieOutbreak.json {}\n"
    R"(config zombie_event_data {"event_id": "outbreak_7", "reveal_stage": 10, "unlock_stage": 12, "duration": 3,)"
    R"( "repair_duration": 30, "start_date": 1750896000, "completion_rewards": [{"gold": 150}]})"
    "\n"
    R"(save TutorialData.json {"zombieTutorialComplete": true, "strongholdTownHallTutorialComplete": true,)"
    R"( "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "trapTutorialComplete": true,)"
    R"( "tapBoostTutorialComplete": true, "abilityTutorialComplete": true, "abilityUsageTutorialComplete": true,)"
    R"( "stageChallengeTutorialStep": 2})"
    "\nclock 43200";

/// A first visit to everything, which is when it costs most. Each script is a leg of the way.
constexpr Leg Tour[] = {
    {"starting", "until scene Home\nwait 0.5"},
    {"the upgrades page", "tap upgradeTabButton\nwait 0.6\ntap playTabButton\nwait 0.6"},
    {"entering a level", "tap playTabButton\nuntil scene Game"},
    {"playing", "wait 3\ntap addTrapButton\nwait 1\ntap addSpeedButton\nwait 1\ntap enemyButton\nwait 1"},
    {"the settings", "tap settingsButton\nwait 0.6\ntap closeButton\nwait 0.6"},
    {"the goals", "tap stageGoalsButton\nwait 0.8\ntap stageGoalsCloseButton\nwait 0.6"},
    {"going home", "tap homeButton\nuntil scene Home\nwait 0.5"},
    {"the deck", "tap deckTabButton\nwait 0.6"},
    {"opening a pack", "tap buyCommonPack\nuntil text \"TAP TO OPEN\"\nwait 1.2\ntap openButton"},
    {"the pack's cards", "until control continueButton\ntap continueButton\nuntil scene Home\nwait 0.5"},
    {"entering the stronghold",
     "until control codexTabButton 3\ntap codexTabButton\nuntil scene Stronghold 10\nwait 1"},
    {"leaving the stronghold", "tap homeButton\nuntil scene Home 10\nwait 0.5"},
    {"entering the zombie level", "until control zombieEventButton 5\ntap zombieEventButton\n"
                                  "until control zombiePlayButton 5\nwait 1\ntap zombiePlayButton\n"
                                  "until scene ZombieGameplay 10\nwait 1"},
};

/// From a save at the sample stage with plenty to spend; `saves` adds to it.
std::vector<Frame> TakeTour(std::span<const Leg> tour, std::string_view saves = "") {
    BenchGame game(BenchGame::Drawing::EveryFrame);
    game.Drive(ZombieEventScript());
    game.Drive(fmt::format(R"(save Level.json {{"currentLevel": {0}, "highestLevel": {0}, "trapLevel": 8,)"
                           R"( "enemiesLevel": 25, "blobsAmount": 1e9}})",
                           SampleStage));
    game.Drive(R"(save Player.json {"goldAmount": 1000})");
    if (!saves.empty())
        game.Drive(saves);
    std::vector<Frame> frames;
    std::string scene;
    for (const auto& [leg, script] : tour) {
        Owner recorder;
        game.OnFrame.Subscribe(recorder, [&](double milliseconds) {
            // Between two scenes none may be open for a frame or two: the switch is where the next one opens.
            const std::string now(Runtime::Get<Scenes>().OpenName());
            const std::string before = now.empty() ? scene : std::exchange(scene, now);
            // The first scene is part of the launch.
            if (!before.empty())
                frames.push_back({milliseconds, leg, before == scene ? "" : fmt::format("{} to {}", before, scene)});
        });
        game.Drive(script);
    }
    return frames;
}

/// Each frame's best time of three tours.
std::vector<Frame> BestOf(std::span<const Leg> tour, std::string_view saves = "") {
    std::vector<Frame> frames = TakeTour(tour, saves);
    for (int attempt = 1; attempt < Tries; ++attempt) {
        const std::vector<Frame> again = TakeTour(tour, saves);
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i].milliseconds = std::min(frames[i].milliseconds, again.at(i).milliseconds);
    }
    return frames;
}

} // namespace

void MeasureSwitches() {
    std::vector<Frame> frames = BestOf(Tour);
    // Past stage 10 and not yet asked.
    std::ranges::move(BestOf(OfferTour, "save Misc.json {}"), std::back_inserter(frames));
    std::ranges::move(BestOf(EventTour, EventSaves), std::back_inserter(frames));

    std::set<std::string> printed;
    for (const Frame& frame : frames)
        // The first of each, as the tours begin alike.
        if (!frame.sceneSwitch.empty() && printed.insert(frame.sceneSwitch).second)
            PrintRow(fmt::format("Scene switch with its first drawn frame, {}", frame.sceneSwitch), "100 ms",
                     fmt::format("{:.0f} ms", frame.milliseconds), frame.milliseconds <= 100);
    std::erase_if(frames, [](const Frame& frame) { return !frame.sceneSwitch.empty(); });
    const Frame& longest = *std::ranges::max_element(frames, {}, &Frame::milliseconds);
    PrintRow("The longest other frame on those tours", "",
             fmt::format("{:.0f} ms ({})", longest.milliseconds, longest.leg), true);
}

} // namespace Velkor::Bench
