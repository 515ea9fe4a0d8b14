/*
 * Shrinks each particle's distance to the attractor along an easing curve of its age, down to
 * nothing when its life ends.
 */
#include "Engine/Particles/ParticleAttractor.h"

namespace Velkor {

REGISTER_COMPONENT(ParticleAttractor)

void ParticleAttractor::HandleDisabled() {
    // Another attractor may have taken the system over since.
    if (particleSystem && particleSystem->_attractor.Get() == this)
        particleSystem->_attractor = nullptr;
}

void ParticleAttractor::Pull(std::span<Particle> particles, Vec3 target, float seconds) const {
    for (Particle& particle : particles) {
        const auto wayLeft = [&](float age) {
            return 1 - Evaluate(ease, InverseLerp(delay, 1, age / particle.lifetime));
        };
        // Scaling by way left now over way left before lets the steps multiply up: from 0.5 to
        // 0.25 halves the distance.
        const float before = wayLeft(particle.age - seconds);
        particle.position = target + (particle.position - target) * (before > 0 ? wayLeft(particle.age) / before : 0);
    }
}

} // namespace Velkor
