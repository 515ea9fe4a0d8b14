#include "BenchGame.h"
#include "Measures.h"
#include "Support/Crowd.h"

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

/// A first visit to everything, which is when it costs most. Each script is a leg of the way.
constexpr std::pair<std::string_view, std::string_view> Tour[] = {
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

std::vector<Frame> TakeTour() {
    BenchGame game(BenchGame::Drawing::EveryFrame);
    game.Drive(ZombieEventScript());
    game.Drive(fmt::format(R"(save Level.json {{"currentLevel": {0}, "highestLevel": {0}, "trapLevel": 8,)"
                           R"( "enemiesLevel": 25, "blobsAmount": 1e9}})",
                           SampleStage));
    game.Drive(R"(save Player.json {"goldAmount": 1000})");
    std::vector<Frame> frames;
    std::string scene;
    for (const auto& [leg, script] : Tour) {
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

} // namespace

void MeasureSwitches() {
    std::vector<Frame> frames = TakeTour();
    for (int attempt = 1; attempt < Tries; ++attempt) {
        const std::vector<Frame> again = TakeTour();
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i].milliseconds = std::min(frames[i].milliseconds, again.at(i).milliseconds);
    }

    for (const Frame& frame : frames)
        if (!frame.sceneSwitch.empty())
            PrintRow(fmt::format("Scene switch with its first drawn frame, {}", frame.sceneSwitch), "100 ms",
                     fmt::format("{:.0f} ms", frame.milliseconds), frame.milliseconds <= 100);
    std::erase_if(frames, [](const Frame& frame) { return !frame.sceneSwitch.empty(); });
    const Frame& longest = *std::ranges::max_element(frames, {}, &Frame::milliseconds);
    PrintRow("The longest other frame on that tour", "",
             fmt::format("{:.0f} ms ({})", longest.milliseconds, longest.leg), true);
}

} // namespace Velkor::Bench
