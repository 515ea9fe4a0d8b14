#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/References.h"
#include "Engine/Tween/Ease.h"

namespace Velkor {

/// Draws the particles of a system to its own position. Each arrives just as its life ends, wherever the attractor
/// has moved and however long the frames are, so counting arrivals is safe.
class ParticleAttractor : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    /// The share of its life for which a particle flies freely first.
    float delay = 0.3f;
    Ease ease = Ease::InCubic;

    FIELDS(particleSystem, delay, ease)

    /// Once for each particle.
    Event<> OnAttracted;

    void HandleEnabled() override { particleSystem->_attractor = *this; }
    void HandleDisabled() override;

private:
    friend ParticleSystem;

    /// For particles that have just aged by `seconds`.
    void Pull(std::span<Particle> particles, Vec3 target, float seconds) const;
};

} // namespace Velkor
