#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

class Collider;
class PathGizmos;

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

/// Now and then a spark of lava somewhere within `range` of the particle system. It hurts nothing.
class LavaParticleGenerator : public Component {
public:
    Vec3 range{10, 10, 10};
    Ref<ParticleSystem> particleSystem;
    FIELDS(range, particleSystem)

    void EmitParticlesInRange() {
        _lastEmitTime = Time::Now();
        _nextEmitDelay = Random::Range(4.0f, 12.0f);
        const Vec3 half = range / 2.0f;
        particleSystem->Emit(
            1, {Random::Range(-half.x, half.x), Random::Range(-half.y, half.y), Random::Range(-half.z, half.z)});
    }

    /// For an author: the box within which the sparks come.
    void DrawGizmos(PathGizmos& gizmos) const;

private:
    void Tick() override {
        if (Time::Now() - _lastEmitTime > _nextEmitDelay)
            EmitParticlesInRange();
    }

    double _lastEmitTime = 0;
    float _nextEmitDelay = 2;
};

} // namespace Velkor
