#pragma once

#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

class Collider;
class ParticleSystem;

/// Blows frost across the lane for a second of real time from each of its clip's events "Fire".
class IceThrowerTrap : public AnimatedTrapView {
public:
    Ref<ParticleSystem> burstParticle;
    Ref<Collider> hitCollider;
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, burstParticle, hitCollider, audioClip)

    void Fire();
    void ToggleFlame(bool value);
    bool IsBlowing() const { return _isActive; }

private:
    void HandleCreated() override;
    void HandleDisabled() override;
    Task SwitchOffLater();

    /// The pending switch-off.
    TaskSlot _inactivationTween;
    bool _isActive = false;
};

} // namespace Velkor
