#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Scene/Blueprint.h"

namespace Velkor {

enum class EmitterShape {
    /// From a disc of `radius`, along `direction`, give or take `spread`.
    Cone,
    /// From within `radius`, outward.
    Sphere,
    /// From a circle of `radius` around `direction`, outward, and tilted toward `direction` by up to `spread`.
    Ring,
    /// From within `box`, and then as a cone.
    Box,
};

enum class ParticleSpace { World, Local };

enum class ParticleFacing {
    Camera,
    /// Lies flat.
    Ground,
};

/// How particles are born, move and look; docs/effects.md has the details. A `Vec2` is a range to draw from, and a
/// list "over life" is a curve through evenly spaced points.
struct ParticleSettings {
    /// Particles a second.
    float rate = 0;
    /// Particles for each unit that the emitter travels.
    float ratePerUnit = 0;
    /// Particles at the start of each round.
    int burst = 0;
    /// Further ones, each as time and count.
    std::vector<Vec2> bursts;
    float delay = 0;
    float duration = 1;
    bool loop = false;

    EmitterShape shape = EmitterShape::Cone;
    Vec3 direction{0, 1, 0};
    float spread = 0;
    float radius = 0;
    Vec3 box{1};
    ParticleSpace space = ParticleSpace::World;

    Vec2 lifetime{1}, speed{0}, size{0.2f}, angle{0}, spin{0};
    float gravity = 0;
    float drag = 0;
    /// Degrees a second around the emitter's `direction`.
    float orbit = 0;
    /// The speed of a swaying from side to side.
    float flutter = 0;
    /// The height that stops a fall, and the share of the speed that comes back.
    std::optional<float> floor;
    float bounce = 0.4f;

    /// Each particle takes one of each.
    std::vector<Asset<Picture>> sprite;
    std::vector<Color> color;
    /// A template whose models are drawn, lit, in place of a sprite.
    Template mesh;
    std::vector<float> sizeOverLife, alphaOverLife;
    std::vector<Color> colorOverLife;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Height over width.
    float aspect = 1;
    /// Lays the sprite along its way, longer by what it covers in this many seconds.
    float stretch = 0;
    /// Flips a second, as of a falling scrap of paper.
    float tumble = 0;
    bool additive = false;
    /// Among things that blend, a higher order is drawn later.
    int order = 0;

    FIELDS(rate, ratePerUnit, burst, bursts, delay, duration, loop, shape, direction, spread, radius, box, space,
           lifetime, speed, size, angle, spin, gravity, drag, orbit, flutter, floor, bounce, sprite, color, mesh,
           sizeOverLife, alphaOverLife, colorOverLife, facing, aspect, stretch, tumble, additive, order)
};

} // namespace Velkor
