/*
 * Answers casts and overlaps by trying the world's colliders one after another, bringing a volume
 * or a mesh's solid up to date as it comes to it. A cast advances along the ray by what is surely
 * free until it touches, turns out to miss or passes its limit, and hits are sorted into the
 * caller's buffer. Meshes are tried triangle by triangle.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Velkor::Physics {

namespace {

constexpr float Touching = 1e-4f;
constexpr int MostAdvances = 32;
/// Stands in for an unlimited distance where one must be added to.
constexpr float Horizon = 1e5f;

enum class StartingInside { Misses, Hits };

PhysicsWorld& World() {
    return Runtime::Get<PhysicsWorld>();
}

/// Calls `visit` for the colliders that a query may see, until it returns false.
template <class Visit>
void ForCandidates(PhysicsWorld& world, LayerMask layers, Triggers triggers, Visit visit) {
    // An entry goes null when its collider is removed and stays in the list until the next step,
    // so it is stepped over here.
    for (const auto& [id, collider, layer] : world.Colliders())
        if (collider && layers.Overlaps(layer) && (triggers == Triggers::Hit || !collider->isTrigger) &&
            !collider->WorldVolume().IsCollapsed() && !visit(*collider))
            return;
}

struct Cast {
    Ray ray;
    float radius, maxDistance;
    StartingInside startingInside;

    // The direction gets unit length so that advances are distances. An endless cast is cut to the
    // horizon, as infinity times a zero component of the direction would make the far end NaN.
    Cast(Ray ray, float radius, float maxDistance, StartingInside startingInside)
        : ray{ray.origin, Normalized(ray.direction)}, radius(radius), maxDistance(std::min(maxDistance, Horizon)),
          startingInside(startingInside) {}

    /// A convex shape lies wholly behind the plane through its nearest point, so it is safe to go up to that plane.
    template <class Nearest>
    std::optional<RaycastHit> AgainstConvex(Collider& collider, float padding, Nearest nearest) const {
        // With a ball of radius 1 centred 10 ahead of a ray, the first gap is 10 - 1 = 9; the
        // second pass finds no gap left and reports a hit at 9.
        float distance = 0;
        Vec3 normal = -ray.direction;
        for (int advance = 0; advance < MostAdvances && distance <= maxDistance; ++advance) {
            const Vec3 here = ray.At(distance), core = nearest(here);
            const float toCore = glm::distance(here, core), gap = toCore - padding - radius;
            // On a bare surface the way to it has no direction, and that of the last advance holds.
            if (toCore > Touching)
                normal = (here - core) / toCore;
            if (gap <= Touching) {
                if (advance == 0 && startingInside == StartingInside::Misses)
                    return {};
                return RaycastHit{&collider, core + normal * padding, normal, distance};
            }
            // Only motion towards the plane closes the gap: at 60 degrees to the normal, closing
            // is 0.5, so a gap of 1 allows an advance of 2. At 0 or below, the ray never reaches
            // the plane, nor the shape behind it.
            const float closing = -glm::dot(normal, ray.direction);
            if (closing <= 0)
                return {};
            distance += gap / closing;
        }
        return {};
    }

    std::optional<RaycastHit> Against(PhysicsWorld& world, Collider& collider) const {
        const Solid* mesh = world.MeshOf(collider);
        if (!mesh) {
            const Volume& volume = collider.WorldVolume();
            return AgainstConvex(collider, volume.radius, [&](Vec3 point) { return volume.NearestOnCore(point); });
        }
        std::optional<RaycastHit> first;
        const Vec3 end = ray.At(maxDistance);
        const Bounds way{glm::min(ray.origin, end), glm::max(ray.origin, end)};
        mesh->ForTriangles(way.Grown(radius), [&](Vec3 a, Vec3 b, Vec3 c) {
            const auto hit = AgainstConvex(collider, 0, [&](Vec3 point) { return NearestOnTriangle(point, a, b, c); });
            if (hit && (!first || hit->distance < first->distance))
                first = hit;
        });
        return first;
    }
};

std::span<RaycastHit> NearestHits(const Cast& cast, LayerMask layers, Triggers triggers, std::span<RaycastHit> buffer) {
    PhysicsWorld& world = World();
    size_t count = 0;
    ForCandidates(world, layers, triggers, [&](Collider& collider) {
        const auto hit = cast.Against(world, collider);
        if (!hit)
            return true;
        // Of equal distances, the one found first stays ahead. In a full buffer of two holding 3
        // and 7, a hit at 5 gets the second place and 7 drops out, while one at 8 finds its place
        // at the buffer's end and is left out.
        const auto place = std::ranges::upper_bound(buffer.first(count), hit->distance, {}, &RaycastHit::distance);
        if (place != buffer.end()) {
            count = std::min(count + 1, buffer.size());
            std::shift_right(place, buffer.begin() + count, 1);
            *place = *hit;
        }
        return true;
    });
    return buffer.first(count);
}

bool Touches(PhysicsWorld& world, Collider& collider, Vec3 center, float radius) {
    const Solid* mesh = world.MeshOf(collider);
    if (!mesh) {
        const Volume& volume = collider.WorldVolume();
        return glm::distance(center, volume.NearestOnCore(center)) <= radius + volume.radius;
    }
    bool touches = false;
    mesh->ForTriangles(Bounds{center, center}.Grown(radius), [&](Vec3 a, Vec3 b, Vec3 c) {
        // The visit cannot be broken off, so after the first touch the remaining triangles just
        // skip the measuring.
        touches = touches || glm::distance(center, NearestOnTriangle(center, a, b, c)) <= radius;
    });
    return touches;
}

} // namespace

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, Collider& collider) {
    // Layers, triggers and collapsed volumes are not filtered here, as the collider does not come
    // through ForCandidates.
    return Cast(ray, 0, maxDistance, StartingInside::Misses).Against(World(), collider);
}

std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    RaycastHit nearest;
    if (NearestHits({ray, radius, maxDistance, StartingInside::Misses}, layers, triggers, {&nearest, 1}).empty())
        return {};
    return nearest;
}

std::span<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance, LayerMask layers,
                                    std::span<RaycastHit> buffer, Triggers triggers) {
    return NearestHits({ray, radius, maxDistance, StartingInside::Hits}, layers, triggers, buffer);
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> buffer,
                                   Triggers triggers) {
    PhysicsWorld& world = World();
    size_t count = 0;
    ForCandidates(world, layers, triggers, [&](Collider& collider) {
        // The room is checked before writing, which also covers an empty buffer; the walk ends
        // once the buffer is full.
        if (count < buffer.size() && Touches(world, collider, center, radius))
            buffer[count++] = &collider;
        return count < buffer.size();
    });
    return buffer.first(count);
}

std::span<Collider*> OverlapSphereAll(Vec3 center, float radius, LayerMask layers, std::vector<Collider*>& found,
                                      Triggers triggers) {
    // There can be no more answers than entries in the world's list, so this room is enough. The
    // span returned views `found` and lasts only until that vector is changed.
    found.resize(World().Colliders().size());
    found.resize(OverlapSphere(center, radius, layers, found, triggers).size());
    return found;
}

Vec3 Gravity() {
    return World().Gravity();
}

void MeasureBullet(bool on) {
    World().MeasureBullet(on);
}

double BulletMilliseconds() {
    return World().BulletMilliseconds();
}

} // namespace Velkor::Physics
