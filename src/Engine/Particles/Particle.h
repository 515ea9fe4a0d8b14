#pragma once

#include "Engine/Particles/ParticleSettings.h"

namespace Velkor {

/// One particle, in the space that its system simulates in.
struct Particle {
    Vec3 position, velocity;
    Color color;
    float age = 0, lifetime = 1;
    float size = 1, angle = 0, spin = 0;
    /// Of its emitter when it was born; it scales the forces too.
    float scale = 1;
    /// From 0 to 1; sets it apart from its siblings in swaying and tumbling.
    float phase = 0;
    int frame = 0;

    /// Born in the emitter's own space; a flat one keeps to the xy plane. `turn`, from 0 to 1, is the side of a cone
    /// or a ring that it takes.
    static Particle Draw(const ParticleSettings& settings, bool isFlat, float turn, RandomStream& random);

    /// Where the emitter's `direction` runs.
    struct Pivot {
        Vec3 point, axis;
    };
    /// Only an orbit reads `pivot`.
    void Advance(const ParticleSettings& settings, const Pivot& pivot, float seconds) {
        Advance({this, 1}, settings, pivot, seconds);
    }
    /// The same for each of them, with what they share worked out once.
    static void Advance(std::span<Particle> particles, const ParticleSettings& settings, const Pivot& pivot,
                        float seconds);

    float Progress() const { return Clamp01(age / lifetime); }
    Color ColorNow(const ParticleSettings& settings) const;
    /// Width and height, before any stretching.
    Vec2 SizeNow(const ParticleSettings& settings) const;

    /// Its sprite as it lies in the plane that it is drawn in, turned anticlockwise.
    struct Card {
        Vec2 size;
        float degrees = 0;
    };
    /// `seenVelocity` is in that plane, and `spaceScale` is from its own space to the plane's.
    Card CardNow(const ParticleSettings& settings, float spaceScale, Vec2 seenVelocity) const;
};

} // namespace Velkor
