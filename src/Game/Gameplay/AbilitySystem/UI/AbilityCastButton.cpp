/*
 * Shows the state of the caster on the button and passes presses back to it. Each late tick the
 * presenter turns the two clocks into fill amounts, and the view locks or frees the button by the
 * first of them.
 */
#include "Game/Gameplay/AbilitySystem/UI/AbilityCastButton.h"

#include "Game/Gameplay/AbilitySystem/IAbilityCaster.h"
#include "Game/Meta/CardSystem/AbilityStatsProvider.h"

namespace Velkor {

void AbilityCastButtonView::HandlePointerDown(const PointerEvent&) {
    if (button->IsInteractable())
        OnClicked.Raise();
}

void AbilityCastButtonView::SetCooldown(float progress) {
    const bool isReady = progress >= 1;
    cooldownFillImage->SetFillAmount(Clamp01(progress));
    button->SetInteractable(isReady);
    lockedEffect->SetEnabled(!isReady);
    // A fade starts only when readiness changes, not in each frame. The slot lets the new fade
    // replace one still running.
    if (std::exchange(_isReady, isReady) != isReady)
        _readyFade = FadeReadyEffect(isReady);
}

Task AbilityCastButtonView::FadeReadyEffect(bool isReady) {
    // Must be active before the tween for either fade to be seen. It is switched off again only
    // after a fade out.
    readyToCastEffect->Object().SetActive(true);
    co_await Tween::Alpha(readyToCastEffect, isReady ? 1.0f : 0.0f, 0.33f);
    readyToCastEffect->Object().SetActive(isReady);
}

void AbilityCastButtonPresenter::Initialize() {
    if (!_config)
        return _view->Object().SetActive(false);
    _view->SetBackgroundSprite(_config->backgroundSprite);
    _view->OnClicked.Subscribe(*this, &AbilityCastButtonPresenter::OnCastClick);
    _abilityCooldown = _statsProvider.GetCooldown(_config->id);
    _abilityUsageTime = _statsProvider.GetDuration(_config->id, 0);
}

void AbilityCastButtonPresenter::LateTick() {
    // The view goes with its canvas while abilities are locked.
    if (!_config || !_view)
        return;
    _view->SetCooldown(Charge());
    // The share of the active time that is left: 1 s of 4 fills a quarter.
    _view->SetUsageTime(InverseLerp(0, _abilityUsageTime, _caster.RemainingTime()));
}

float AbilityCastButtonPresenter::Charge() const {
    // Even without a cooldown, one cast ends before the next begins.
    if (_caster.RemainingTime() > 0)
        return 0;
    // With a cooldown of 10 and 4 left, the charge is 0.6. Below 0 left it passes 1, which the
    // view clamps for the fill and takes as ready. The test for 0 avoids a division by zero.
    return _abilityCooldown > 0 ? 1 - _caster.CooldownLeft() / _abilityCooldown : 1;
}

void AbilityCastButtonPresenter::OnCastClick() {
    // A second press during an aim repeats the last cast position instead of starting over.
    _caster.IsCasting() ? _caster.CastImmediateIfPossible() : _caster.StartCastingAbility();
}

REGISTER_COMPONENT(AbilityCastButtonView)

} // namespace Velkor
