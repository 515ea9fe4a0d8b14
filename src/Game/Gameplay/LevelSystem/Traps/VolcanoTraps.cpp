#include "Game/Gameplay/LevelSystem/Traps/VolcanoTraps.h"

#include "Engine/Core/Waits.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/LevelSystem/Projectiles/LavaGeyserEruption.h"

namespace Velkor {

// The kinds of the volcano, and its sparks.

/// Sends up a column of lava at its clip's event "Erupt".
class LavaGeyserTrap : public AnimatedTrapView {
public:
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, audioClip)

    void Erupt() {
        PlayAudio(audioClip);
        LavaGeyserEruption& eruption = _eruptionPool->Spawn(Object().Position(), Object().Rotation());
        eruption.OnReturn = {*this, [this, &eruption] { _eruptionPool->Despawn(eruption); }};
    }

private:
    void HandleCreated() override { components.animator->On("Erupt").Subscribe(*this, &LavaGeyserTrap::Erupt); }

    Injected<LavaGeyserEruption::Pool> _eruptionPool{this};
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

private:
    void Tick() override {
        if (Time::Now() - _lastEmitTime > _nextEmitDelay)
            EmitParticlesInRange();
    }

    double _lastEmitTime = 0;
    float _nextEmitDelay = 2;
};

REGISTER_COMPONENT(FlamethrowerTrap)
REGISTER_COMPONENT(LavaGeyserTrap)
REGISTER_COMPONENT(LavaParticleGenerator)

void FlamethrowerTrap::Fire() {
    ToggleFlame(true);
    _inactivationTween = After(*this, 1, [this] { ToggleFlame(false); });
}

void FlamethrowerTrap::ToggleFlame(bool value) {
    _isActive = value;
    if (value)
        PlayAudio(audioClip);
    for (const Ref<ParticleSystem>& flame : particles)
        flame->SetEmissionEnabled(value);
    boxCollider->SetEnabled(value);
}

void FlamethrowerTrap::HandleCreated() {
    components.animator->On("Fire").Subscribe(*this, &FlamethrowerTrap::Fire);
}

} // namespace Velkor
