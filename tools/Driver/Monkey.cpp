#include "Driver/Monkey.h"

#include "Driver/Condition.h"
#include "Driver/Finger.h"
#include "Driver/Sight.h"

namespace Velkor {
namespace {

/// What one who only wants to play taps, the best first.
constexpr std::string_view WaysOn[] = {"cancelButton",   "dismissButton",   "openAllButton", "openButton",
                                       "continueButton", "nextStageButton", "closeButton",   "playTabButton"};

/// Out of the outbreak's level, which is not the level that one who only wants to play is after: there "STAY" is no way
/// on, and the level's home button and the leave popup's own button come first.
constexpr std::string_view WaysOutOfOutbreak[] = {"leaveButton", "homeButton"};

ptrdiff_t RankOf(const VisibleControl& control) {
    if (Runtime::Get<Scenes>().OpenName() == "ZombieGameplay")
        if (const auto* out = std::ranges::find(WaysOutOfOutbreak, control.name); out != std::end(WaysOutOfOutbreak))
            return out - std::end(WaysOutOfOutbreak);
    return std::ranges::find(WaysOn, control.name) - WaysOn;
}

double SavedStage(const Playthrough& game) {
    double stage = 1;
    ReadJson(stage, game.ReadSave("Level.json")["currentLevel"], "Level.json");
    return stage;
}

bool IsLevelRunning(const Finger& finger) {
    const Scenes& scenes = Runtime::Get<Scenes>();
    return scenes.OpenName() == "Game" && !scenes.IsSwitching() && Time::Delta() >= Time::RealDelta() &&
           finger.Named("settingsButton") && finger.Named("addTrapButton");
}

} // namespace

void RunMonkey(Playthrough& game, RandomStream& random, double seconds) {
    Finger finger(game);
    const auto anywhere = [&] { return Vec2{random.Value(), random.Value()}; };

    for (const double end = game.Game().clock.realNow + seconds; Time::RealNow() < end;) {
        const std::vector<VisibleControl> controls = ReachableControls();
        const float whim = random.Value();
        if (whim < 0.02f) {
            finger.Back();
        } else if (whim < 0.12f) {
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            finger.Drag(from, to, random.Range(0.05f, 0.6f));
        } else if (whim < 0.3f || controls.empty()) {
            finger.Tap(anywhere());
        } else {
            finger.Tap(controls[random.Range(0, static_cast<int>(controls.size()))]);
        }
        // Mostly quicker than any animation, now and then long enough for one to end.
        game.RunFor(random.Value() < 0.9f ? random.Range(0.0f, 0.3f) : random.Range(0.5f, 4.0f));
    }
}

void ResumeLevel(Playthrough& game, RandomStream& random, double seconds) {
    Finger finger(game);
    // A level that is being left still runs for a moment, so one look is not enough.
    constexpr int LooksToBeSure = 3;
    int goodLooks = 0;
    // A player may be so strong that every stage is over at once.
    const double stageToBeSure = SavedStage(game) + 2;
    for (const double end = game.Game().clock.realNow + seconds; Time::RealNow() < end;) {
        game.RunFor(0.4);
        goodLooks = IsLevelRunning(finger) ? goodLooks + 1 : 0;
        if (goodLooks == LooksToBeSure || (goodLooks == 0 && SavedStage(game) == stageToBeSure))
            return;
        if (goodLooks > 0)
            continue;

        std::vector<VisibleControl> controls = ReachableControls();
        std::erase_if(controls, [](const VisibleControl& control) { return !control.enabled; });
        const auto wayOn = std::ranges::min_element(controls, {}, RankOf);
        const float whim = random.Value();
        // "Open all" is offered a little later, and may save hundreds of taps.
        if (wayOn != controls.end() && wayOn->name == "openButton" && random.Value() < 0.75f)
            continue;
        // A player follows the tutorial's hand, which may point at the world while a way out, such as the stronghold's
        // home button, stays in reach: taking that way every time would only bring the tutorial back.
        const std::optional<Vec2> hand = Sight::TutorialHand();
        if (wayOn != controls.end() && RankOf(*wayOn) < std::ssize(WaysOn) && whim < 0.9f)
            finger.Tap(*wayOn);
        else if (hand && whim < 0.75f)
            finger.Tap(Finger::PointOf(*hand));
        else if (controls.empty() || whim < 0.2f)
            finger.Tap(Vec2{random.Value(), random.Value()});
        else
            finger.Tap(controls[random.Range(0, static_cast<int>(controls.size()))]);
    }
    Refuse("no running level after {} s; {}", seconds, DescribeScreen());
}

} // namespace Velkor
