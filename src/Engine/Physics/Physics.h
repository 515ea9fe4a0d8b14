#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"

namespace Velkor {

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point, normal;
    float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// Questions to the world as it is at this moment: what has been moved or switched on since the last step counts.
/// The colliders in an answer may be switched off by what the caller does next, but last until the frame ends.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers, Triggers triggers = Triggers::Hit);
/// Against one collider alone.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, Collider& collider);

std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers,
                                     Triggers triggers = Triggers::Hit);
/// As many hits as the buffer holds, nearest first. What the sphere touches at the start is hit at distance 0.
std::span<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance, LayerMask layers,
                                    std::span<RaycastHit> buffer, Triggers triggers = Triggers::Hit);

/// As many of the colliders that touch the sphere as the buffer holds, in the order in which they were switched on.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> buffer,
                                   Triggers triggers = Triggers::Hit);
/// All of them, in place of what `found` held.
std::span<Collider*> OverlapSphereAll(Vec3 center, float radius, LayerMask layers, std::vector<Collider*>& found,
                                      Triggers triggers = Triggers::Hit);

Vec3 Gravity();

/// Starts or stops timing Bullet, for measuring what lies beyond it. It is off unless asked for: each reading of the
/// thread's clock is a call into the system.
void MeasureBullet(bool on);
/// The processor time that Bullet has taken in this runtime while measured, stepping and adding and removing bodies.
double BulletMilliseconds();

} // namespace Physics

} // namespace Velkor
