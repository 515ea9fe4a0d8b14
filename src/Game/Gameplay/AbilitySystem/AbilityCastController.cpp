/*
 * Carries an ability from the button press to its effect and times what follows. A press either
 * casts at once or starts an aim, which the release of the finger turns into a cast or a cancel.
 * Every cast goes through CastAbility, which creates the ability, signals it and sets both clocks.
 * Tick runs those clocks one after the other and keeps the ground test that the release relies on.
 */
#include "Game/Gameplay/AbilitySystem/AbilityCastController.h"

#include "Engine/Physics/Physics.h"
#include "Game/Core/Database/SavedSessionData.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/AbilitySystem/AbilityCastInputHandler.h"
#include "Game/Gameplay/AbilitySystem/AbilityController.h"
#include "Game/Meta/CardSystem/AbilityStatsProvider.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"

namespace Velkor {
namespace {

constexpr float ProbeRadius = 0.1f;
constexpr float ProbeLength = 5;

} // namespace

void AbilityCastController::Initialize() {
    _input.OnClickRelease.Subscribe(*this, &AbilityCastController::OnClickRelease);
    _abilityController.CurrentAbility().Subscribe(*this, &AbilityCastController::OnAbilityChange);
}

void AbilityCastController::Tick() {
    (_remainingTime > 0 ? _remainingTime : _cooldownLeft) -= Time::Delta();
    _canCastAreaAbility = _input.IsClicking() && IsOpenGround(_input.CastPosition());
    // A popup that came up during the aim resumes them as it closes.
    if (_isCastingAbility)
        ToggleAdTimers(false);
}

bool AbilityCastController::IsOpenGround(Vec3 position) const {
    // The probe starts one unit up and sweeps down. Both layers are tested together, so a
    // rejecting surface met before the ground refuses the cast. Hitting nothing refuses it too.
    const auto hit = Physics::SphereCast({position + Axis::Up, -Axis::Up}, ProbeRadius, ProbeLength, _testedLayers);
    return hit && hit->collider->Object().Layer() != _rejectingLayer;
}

void AbilityCastController::OnAbilityChange(const AbilityConfig* config) {
    if (!config)
        return;
    _config = config;
    // A restored cooldown outlives the first ability to arrive, and later changes start a full
    // one. Null has returned above, so it does not use up the flag.
    if (!std::exchange(_cooldownRestoredFromSession, false))
        RestartCooldown();
}

void AbilityCastController::StartCastingAbility() {
    if (!_config)
        return;
    _isCastingAbility = true;
    // An instant ability fires no start signal, so listeners hear only of its activation.
    if (_config->castType == CastType::Instant)
        return CastAbility(_input.CastPosition());
    ToggleAdTimers(false);
    _signalBus.Fire(AbilityCastStartedSignal{_config});
}

void AbilityCastController::CastImmediateIfPossible() {
    // A squared length near zero stands for no earlier aimed cast. Nothing happens then, and the
    // aim goes on.
    if (_config && glm::dot(_lastCastPosition, _lastCastPosition) >= 1e-10f)
        CastAbility(_lastCastPosition);
}

void AbilityCastController::OnClickRelease() {
    // The input ticks first, so this is the ground test of the last frame in which the finger was down.
    if (_isCastingAbility)
        _canCastAreaAbility ? ActivateAbility() : CancelCasting();
}

void AbilityCastController::ActivateAbility() {
    CastAbility(_input.CastPosition());
    _lastCastPosition = _input.CastPosition();
}

void AbilityCastController::CancelCasting() {
    _isCastingAbility = false;
    ToggleAdTimers(true);
    _signalBus.Fire(AbilityCastCancelledSignal{});
}

void AbilityCastController::CastAbility(Vec3 position) {
    _isCastingAbility = false;
    Ability* ability = _abilityFactory.Create(_templateLoader.LoadImmediate(), position);
    // A failed creation ends like a cancelled aim: the ad timers resume, and neither clock is
    // touched.
    if (!ability)
        return CancelCasting();

    ability->Cast();
    _signalBus.Fire(AbilityActivatedSignal{_config});
    _remainingTime = _statsProvider.GetDuration(_config->id, 0);
    ToggleAdTimers(true);
    if (_adTimerManager)
        _adTimerManager->SoftDelayTimer();
    RestartCooldown();
}

void AbilityCastController::RestartCooldown() {
    // Set at the cast but held until the active time is over. A duration of 4 and a cooldown of 10
    // make the ability ready about 14 s after the cast.
    _cooldownLeft = _statsProvider.GetCooldown(_config->id);
}

void AbilityCastController::ToggleAdTimers(bool value) {
    if (_adTimerManager)
        _adTimerManager->ToggleTimer(value);
}

void AbilityCastController::LoadSession(const SavedSessionData& sessionData) {
    _cooldownLeft = sessionData.AbilityCooldown;
    _cooldownRestoredFromSession = true;
    _lastCastPosition = sessionData.LastAbilityCastPosition.value_or(Vector3Data()).ToVector3();
}

void AbilityCastController::SaveSession(SavedSessionData& sessionData) {
    // The active time is not saved. A restored level starts with no ability active and goes on
    // with this cooldown.
    sessionData.AbilityCooldown = _cooldownLeft;
    sessionData.LastAbilityCastPosition = Vector3Data::FromVector3(_lastCastPosition);
}

} // namespace Velkor
