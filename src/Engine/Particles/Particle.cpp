/*
 * Works out how a particle is born, moves and looks, without knowing the system that holds it.
 * `Draw` gets a start and a heading from `DrawWay`, in the emitter's own space, and fills in the
 * rest from the ranges in the settings. `Advance` carries that state forward, while `ColorNow`,
 * `SizeNow` and `CardNow` only read it, so drawing a particle twice changes nothing.
 */
#include "Engine/Particles/Particle.h"

namespace Velkor {
namespace {

constexpr float SwaysPerSecond = 0.9f;
/// The share of its speed along the floor that a particle keeps at each bounce.
constexpr float FloorGrip = 0.7f;

/// A direction at a right angle to `axis`, `turn` of the way around it.
Vec3 Across(Vec3 axis, bool isFlat, float turn) {
    if (isFlat)
        return Vec3(axis.y, -axis.x, 0) * (turn < 0.5f ? -1.0f : 1.0f);
    // A cross product with a nearly parallel vector has almost no length to normalise, so a steep
    // axis is crossed with Right instead.
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? Axis::Up : Axis::Right));
    return AngleAxis(turn * 360, axis) * side;
}

Vec3 Tilted(Vec3 from, Vec3 toward, float degrees) {
    return from * std::cos(glm::radians(degrees)) + toward * std::sin(glm::radians(degrees));
}

/// Where a particle starts, and which way it goes.
Ray DrawWay(const ParticleSettings& settings, bool isFlat, float turn, RandomStream& random) {
    const Vec3 axis = settings.direction == Vec3(0) ? Axis::Up : Normalized(settings.direction);
    const Vec3 plane(1, 1, isFlat ? 0 : 1);
    if (settings.shape == EmitterShape::Sphere) {
        const Vec3 point = isFlat ? Vec3(random.InsideUnitCircle(), 0) : random.InsideUnitSphere();
        return {point * settings.radius, Normalized(point)};
    }
    if (settings.shape == EmitterShape::Ring) {
        // The flat circle runs around Forward, which keeps it in the xy plane; passing false for
        // `isFlat` gives the whole circle instead of two sides.
        const Vec3 outward = Across(isFlat ? Axis::Forward : axis, false, turn);
        return {outward * settings.radius, Tilted(outward, axis, settings.spread * random.Value())};
    }

    // The square root spreads particles evenly over a disc; seen flat, the disc is a line.
    const auto share = [&] { return isFlat ? random.Value() : std::sqrt(random.Value()); };
    // One `across` serves both the tilt and the offset, so in a cone a particle that starts to one
    // side also leans to that side.
    const Vec3 across = Across(axis, isFlat, turn);
    const Vec3 way = Tilted(axis, across, settings.spread * share());
    if (settings.shape == EmitterShape::Cone)
        return {across * settings.radius * share(), way};
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box * plane, way};
}

} // namespace

Particle Particle::Draw(const ParticleSettings& settings, bool isFlat, float turn, RandomStream& random) {
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const auto indexIn = [&](const auto& list) { return random.Range(0, static_cast<int>(list.size())); };
    const Ray way = DrawWay(settings, isFlat, turn, random);
    // The initialisers run in the order written and draw from one stream, so reordering them gives
    // different particles for the same seed. The least lifetime keeps `Progress` from dividing by
    // zero.
    return {.position = way.origin,
            .velocity = way.direction * within(settings.speed),
            .color = settings.color.empty() ? Color() : settings.color[indexIn(settings.color)],
            .lifetime = std::max(within(settings.lifetime), 0.001f),
            .size = within(settings.size),
            .angle = within(settings.angle),
            .spin = within(settings.spin),
            .phase = random.Value(),
            .frame = indexIn(settings.sprite)};
}

void Particle::Advance(std::span<Particle> particles, const ParticleSettings& settings, const Pivot& pivot,
                       float seconds) {
    // Stays between 0 and 1 for any drag from 0 up, however long the frame: a drag of 2 over half
    // a second gives 1 / (1 + 1), half the speed.
    const float keeps = 1 / (1 + settings.drag * seconds);
    const float flutter = settings.flutter;
    const std::optional<Quat> turn =
        settings.orbit != 0 ? std::optional(AngleAxis(settings.orbit * seconds, pivot.axis)) : std::nullopt;
    const std::optional<float> floor = settings.floor;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity.y -= settings.gravity * particle.scale * seconds;
        particle.velocity *= keeps;
        particle.position += particle.velocity * seconds;

        if (flutter != 0)
            particle.position.x += std::sin((particle.age * SwaysPerSecond + particle.phase) * 2 * Pi) * flutter *
                                   particle.scale * seconds;
        if (turn) {
            particle.position = pivot.point + *turn * (particle.position - pivot.point);
            particle.velocity = *turn * particle.velocity;
        }
        // A particle already on its way up is left alone. With a bounce of 0.4, a fall at 5 comes
        // back as a rise at 2.
        if (floor && particle.position.y < *floor && particle.velocity.y < 0) {
            particle.position.y = *floor;
            particle.velocity *= Vec3(FloorGrip, -settings.bounce, FloorGrip);
            particle.spin *= FloorGrip;
        }
    }
}

Color Particle::ColorNow(const ParticleSettings& settings) const {
    const Color now = color * SampleKeys(settings.colorOverLife, Progress(), Color());
    return now.WithAlpha(now.a * SampleKeys(settings.alphaOverLife, Progress(), 1.0f));
}

Vec2 Particle::SizeNow(const ParticleSettings& settings) const {
    // With a tumble of 1 and a phase of 0 this is 1 at birth, 0 (edge on) after half a second, and
    // 1 again after a whole one.
    const float flip = settings.tumble == 0 ? 1 : std::abs(std::cos((age * settings.tumble + phase) * Pi));
    return Vec2(1, settings.aspect * flip) * size * scale * SampleKeys(settings.sizeOverLife, Progress(), 1.0f);
}

Particle::Card Particle::CardNow(const ParticleSettings& settings, float spaceScale, Vec2 seenVelocity) const {
    const Vec2 plain = SizeNow(settings) * spaceScale;
    // With no heading in the plane, the particle's own angle holds. Otherwise the heading replaces
    // it: falling straight down gives 0 degrees, and moving right gives 90, which turns the top to
    // the left.
    if (settings.stretch <= 0 || seenVelocity == Vec2(0))
        return {plain, angle};
    // The top of the sprite trails, as the tip of a drop or a flame does.
    return {{plain.x, plain.y + glm::length(seenVelocity) * settings.stretch},
            glm::degrees(std::atan2(seenVelocity.x, -seenVelocity.y))};
}

} // namespace Velkor
