/*
 * Plays one stage on behalf of the driver. WatchStage reads the stage number and its completion
 * off the visible texts and keeps a report in _stage, while PlayLevel takes one action per call,
 * trying purchases first, then goals, boxes, abilities and finally taps on the field. Except for
 * aiming, PlayLevel does nothing until WatchStage has opened a report.
 */
#include "Driver/Player.h"
#include "Driver/Sight.h"

namespace Velkor {
namespace {

/// Whatever is affordable is bought, in this order.
constexpr std::string_view Upgrades[] = {"addTrapButton", "addSpeedButton", "enemyButton"};

/// The field is tapped for the first seconds of every so many.
constexpr double TappingSeconds = 4, TappingCycle = 16;
constexpr Vec2 FieldCentre{0.5f, 0.5f};

} // namespace

void Player::WatchStage() {
    if (Runtime::Get<Scenes>().OpenName() != "Game")
        return;
    int number = 0;
    bool isComplete = false;
    for (const std::string& text : VisibleTexts()) {
        if (text == "STAGE COMPLETE!")
            isComplete = true;
        else if (text.starts_with("STAGE "))
            number = Sight::LastNumber(text);
    }

    // A report opens only when the number differs from the current one, so repeated calls during a
    // stage keep counting into the same report. The deeds gathered so far move into it and _deeds
    // starts empty.
    if (number > 0 && !isComplete && !_controls.empty() && (!_stage || _stage->stage != number)) {
        _stage = StageReport{.stage = number, .deeds = std::exchange(_deeds, {})};
        _stageStart = _lastAffordable = _lastHeadway = _now;
        _visit = {};
    }
    // Seconds stay 0 until completion, so a finished report is not changed again.
    if (!_stage || _stage->seconds > 0)
        return;

    _stage->crowd = std::max(_stage->crowd, static_cast<int>(Sight::OnLayer("Enemy").size()));
    // Measured before _lastAffordable moves below, so a wait that ends on this call still counts
    // in full.
    _stage->longestWait = std::max(_stage->longestWait, std::round(_now - _lastAffordable));
    if (std::ranges::any_of(Upgrades, [this](std::string_view name) { return Find(name) != nullptr; }))
        _lastAffordable = _now;
    if (isComplete) {
        _stage->seconds = std::ceil(_now - _stageStart);
        _completed.push_back(*_stage);
        _lastHeadway = _now;
    }
}

void Player::PlayLevel() {
    const bool isFieldInView = std::ranges::count(_controls, Upgrades[0], &VisibleControl::name) > 0;
    // While an ability is aimed, its button is all that is left of the display.
    if (!isFieldInView && Find("abilityCastButton"))
        Aim();
    if (!_stage || !isFieldInView)
        return;

    // The search stops at the first tap that succeeds, so one call buys at most one upgrade.
    if (std::ranges::any_of(Upgrades, [this](std::string_view name) { return Tap(name); })) {
        ++_stage->purchases;
        _lastHeadway = _now;
    } else if (const VisibleControl* goals = Find("stageGoalsButton"); goals && Sight::HasAlert(*goals)) {
        Tap(*goals);
        ++_stage->goalClaims;
        _game.RunFor(1);
    } else if (!BreakBox() && !CastAbility()) {
        HurryEnemies();
    }
}

bool Player::BreakBox() {
    const std::vector<const SceneObject*> boxes = Sight::OnLayer("MysteryBox");
    if (boxes.empty())
        return false;
    _finger.Tap(Finger::PointOf(Sight::OnScreen(*boxes.front())));
    _stage->boxes += Sight::OnLayer("MysteryBox").empty();
    return true;
}

bool Player::CastAbility() {
    if (!Tap("abilityCastButton"))
        return false;
    ++_stage->casts;
    return true;
}

void Player::Aim() {
    // Any enemy will do, since most are where the crowd is.
    const std::vector<const SceneObject*> enemies = Sight::OnLayer("Enemy");
    const int count = static_cast<int>(enemies.size());
    _finger.Press(count > 0 ? Finger::PointOf(Sight::OnScreen(*enemies[_random.Range(0, count)])) : FieldCentre);
    _game.RunFor(0.2);
    _finger.Release();
}

void Player::HurryEnemies() {
    // At 34 seconds into the stage the remainder is 2, so it taps; at 37 it is 5, so it rests.
    if (std::fmod(_now - _stageStart, TappingCycle) < TappingSeconds)
        _finger.Tap(FieldCentre + _random.InsideUnitCircle() * 0.1f);
}

} // namespace Velkor
