#include "Driver/Player.h"

#include "Driver/Command.h"
#include "Driver/Condition.h"
#include "Driver/Sight.h"

namespace Velkor {
namespace {

/// Between two looks at the screen, and so between two taps.
constexpr double ReactionSeconds = 0.25;
/// With neither a purchase in a level nor a stage begun or completed.
constexpr double StuckSeconds = 300;

/// The ways out of a page that cost nothing, the better first. The rating popup and the offers fall under them too, and
/// so does the offer to start over, which the player reads through and declines, keeping its stage.
constexpr std::string_view Answers[] = {"dismissButton",         "claimButton",          "openButton",
                                        "continueButton",        "nextStageButton",      "closeButton",
                                        "stageGoalsCloseButton", "introContinueButton",  "featsContinueButton",
                                        "declineButton",         "zombiePreviewContinue"};

} // namespace

std::vector<StageReport> Player::Play(double seconds, int lastStage) {
    const Clock& clock = _game.Game().clock;
    _completed.clear();
    for (const double end = _now + seconds; _now < end;) {
        const double before = clock.realNow;
        Glance();
        WatchStage();
        if (!_completed.empty() && _completed.back().stage >= lastStage)
            break;
        RefuseIfStuck();
        Act();
        _game.RunFor(ReactionSeconds);
        _now += clock.realNow - before;
    }
    return _completed;
}

void Player::Act() {
    const std::string_view scene = Runtime::Get<Scenes>().OpenName();
    if (scene != "Stronghold")
        _round = {};
    // The stronghold's drawers have close buttons of their own, which it would otherwise answer first.
    if (FollowTutorial() || Spin() || (scene == "Stronghold" && TendStronghold()) || AnswerPage())
        return;
    if (scene == "Game")
        PlayLevel();
    else if (scene == "ZombieGameplay")
        DefendBase();
    else if (scene == "Home")
        RunErrands();
}

bool Player::FollowTutorial() {
    if (Tap("actionButton"))
        return true;
    const std::optional<Vec2> hand = Sight::TutorialHand();
    if (!hand)
        return false;
    // The hand points at a control, or at something in the world, such as a building, that is no control.
    constexpr float Reach = 80; // UI units
    const auto distance = [&](const VisibleControl& control) { return glm::distance(control.center, *hand); };
    if (!_controls.empty()) {
        if (const VisibleControl& nearest = std::ranges::min(_controls, {}, distance); distance(nearest) < Reach) {
            Tap(nearest);
            return true;
        }
    }
    _finger.Tap(Finger::PointOf(*hand));
    return true;
}

bool Player::Spin() {
    const VisibleControl* spin = Find("spinButton");
    if (!spin || Sight::AsksForAd(*spin))
        return false;
    Tap(*spin);
    Boast("spin");
    return true;
}

void Player::Boast(std::string deed) {
    _deeds.push_back(std::move(deed));
    _lastHeadway = _now;
}

bool Player::AnswerPage() {
    return std::ranges::any_of(Answers, [this](std::string_view name) { return Tap(name); });
}

void Player::RefuseIfStuck() const {
    if (_now - _lastHeadway > StuckSeconds)
        Refuse("stuck for {} s, after completing {}; {}", StuckSeconds, ToJson(_completed).ToText(), DescribeScreen());
}

void Player::Glance() {
    _controls = ReachableControls();
}

const VisibleControl* Player::Find(std::string_view name) const {
    const auto found = std::find_if(_controls.rbegin(), _controls.rend(),
                                    [&](const auto& control) { return control.enabled && control.name == name; });
    return found == _controls.rend() ? nullptr : &*found;
}

const VisibleControl* Player::FindAny(std::string_view name) const {
    const auto found =
        std::find_if(_controls.rbegin(), _controls.rend(), [&](const auto& control) { return control.name == name; });
    return found == _controls.rend() ? nullptr : &*found;
}

bool Player::Tap(std::string_view name) {
    const VisibleControl* control = Find(name);
    if (control)
        Tap(*control);
    return control != nullptr;
}

void Player::Tap(const VisibleControl& control) {
    _finger.Tap(control);
}

} // namespace Velkor
