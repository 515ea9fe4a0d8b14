/*
 * Declares the service that owns the state of casting: whether the player is aiming, how long the
 * last cast stays active and how much cooldown is left. Other code reads it through the getters
 * and drives it through IAbilityCaster, while the session calls carry the cooldown and the last
 * aimed position between runs.
 */
#pragma once

#include "Game/Gameplay/AbilitySystem/Abilities/Ability.h"
#include "Game/Gameplay/AbilitySystem/IAbilityCaster.h"
#include "Game/Gameplay/SavedSession/ISavedSession.h"

namespace Velkor {

class AbilityController;
class AbilityTemplateLoader;
class IAbilityInput;
class IAdTimerManager;

/// Takes the ability round and round: cooling, ready, aimed, active.
class AbilityCastController final : public Service, public IAbilityCaster, public ISavedSession {
public:
    bool IsCasting() const override { return _isCastingAbility; }
    float RemainingTime() const override { return _remainingTime; }
    float CooldownLeft() const override { return _cooldownLeft; }
    /// Whether the finger is down on ground that takes a cast.
    bool CanCastAreaAbility() const { return _canCastAreaAbility; }

    void StartCastingAbility() override;
    void CastImmediateIfPossible() override;

    void LoadSession(const SavedSessionData& sessionData) override;
    void SaveSession(SavedSessionData& sessionData) override;

private:
    void Initialize() override;
    void Tick() override;
    bool IsOpenGround(Vec3 position) const;
    void OnAbilityChange(const AbilityConfig* config);
    void OnClickRelease();
    void ActivateAbility();
    void CancelCasting();
    void CastAbility(Vec3 position);
    void RestartCooldown();
    void ToggleAdTimers(bool value);

    IAbilityInput& _input = Inject();
    AbilityController& _abilityController = Inject();
    AbilityTemplateLoader& _templateLoader = Inject();
    Ability::Factory& _abilityFactory = Inject();
    IAbilityStatsProvider& _statsProvider = Inject();
    SignalBus& _signalBus = Inject();
    // May be null, so each use is behind a check.
    IAdTimerManager* _adTimerManager = Inject();

    const LayerMask _testedLayers = LayerMask::Of("Ground, Ignore Raycast");
    const LayerMask _rejectingLayer = LayerMask::Of("Ignore Raycast");
    // Not owned. Null until the first ability arrives, and casting does nothing before that.
    const AbilityConfig* _config = nullptr;
    float _remainingTime = 0;
    // At or below 0 the ability is ready. StartCastingAbility does not check this.
    float _cooldownLeft = 0;
    /// Zero until an aimed cast.
    Vec3 _lastCastPosition{0};
    bool _isCastingAbility = false;
    // Renewed by each Tick and read on release, when the finger is already up.
    bool _canCastAreaAbility = false;
    // Set by LoadSession and cleared by the first ability that arrives, so it spares the restored
    // cooldown just once.
    bool _cooldownRestoredFromSession = false;
};

} // namespace Velkor
