/*
 * Runs the volcano's traps from events of their animation clips: one event spawns a pooled
 * eruption, another lights a flame that a delayed task puts out. It also draws the box in which
 * the lava sparks appear.
 */
#include "Game/Gameplay/LevelSystem/Traps/VolcanoTraps.h"

#include "Engine/Core/Waits.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/LevelSystem/PathTools/PathGizmos.h"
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
        // The eruption goes back to the pool it came from only when it reports its return, so the
        // handler keeps a reference to this very one.
        eruption.OnReturn = {*this, [this, &eruption] { _eruptionPool->Despawn(eruption); }};
    }

private:
    void HandleCreated() override { components.animator->On("Erupt").Subscribe(*this, &LavaGeyserTrap::Erupt); }

    Injected<LavaGeyserEruption::Pool> _eruptionPool{this};
};

REGISTER_COMPONENT(FlamethrowerTrap)
REGISTER_COMPONENT(LavaGeyserTrap)
REGISTER_COMPONENT(LavaParticleGenerator)

void LavaParticleGenerator::DrawGizmos(PathGizmos& gizmos) const {
    // The box is laid out in the particle system's own space, so it turns and scales with that
    // object.
    const Mat4 toWorld = particleSystem->Object().WorldMatrix();
    const Vec3 half = range / 2.0f;
    const auto corner = [&](int i) {
        // Bits 0, 1 and 2 of `i` pick the sign of x, y and z: corner 5 is +x, -y, +z.
        return Vec3(toWorld * Vec4(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z, 1));
    };
    // The twelve edges join the corners that differ in one coordinate.
    for (int i = 0; i < 8; ++i)
        for (const int axis : {1, 2, 4})
            if (!(i & axis))
                gizmos.AddLine(corner(i), corner(i | axis), PathGizmos::Magenta);
}

void FlamethrowerTrap::Fire() {
    ToggleFlame(true);
    // The new task takes the place of the pending one. Fired at 0 and again at 0.6 seconds, the
    // flame goes out at 1.6, not at 1.
    _inactivationTween = After(*this, 1, [this] { ToggleFlame(false); });
}

void FlamethrowerTrap::ToggleFlame(bool value) {
    _isActive = value;
    if (value)
        PlayAudio(audioClip);
    for (const Ref<ParticleSystem>& flame : particles)
        flame->SetEmissionEnabled(value);
    // The hit volume follows the flames, so that it hurts only while they are being emitted.
    boxCollider->SetEnabled(value);
}

void FlamethrowerTrap::HandleCreated() {
    components.animator->On("Fire").Subscribe(*this, &FlamethrowerTrap::Fire);
}

} // namespace Velkor
