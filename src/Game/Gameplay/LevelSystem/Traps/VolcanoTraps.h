#pragma once

#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

class Collider;
class ParticleSystem;

/// Breathes fire across the lane for a second of game time from each of its clip's events "Fire".
class FlamethrowerTrap : public AnimatedTrapView {
public:
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Collider> boxCollider;
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, particles, boxCollider, audioClip)

    /// A flame that comes before the last has gone out keeps it burning.
    void Fire();
    void ToggleFlame(bool value);
    bool IsBurning() const { return _isActive; }

private:
    void HandleCreated() override;

    /// The pending switch-off, which ends with the trap.
    TaskSlot _inactivationTween;
    bool _isActive = false;
};

} // namespace Velkor
