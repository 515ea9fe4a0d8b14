#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"

namespace Velkor {

namespace CapsuleColliderExtensions {

/// Lays the capsule from `a` to `b` by moving its object, which should therefore hold nothing else.
inline void FitBetween(CapsuleCollider& capsule, Vec3 a, Vec3 b, float radius) {
    constexpr float ShortestLength = 1e-5f;
    const float length = glm::distance(a, b);
    capsule.Object().SetPositionAndRotation((a + b) / 2.0f,
                                            length > ShortestLength ? Quat(Axis::Up, (b - a) / length) : Euler({}));
    capsule.SetAxis(CapsuleAxis::Y);
    capsule.SetRadius(radius);
    capsule.SetHeight(2 * radius + length);
}

} // namespace CapsuleColliderExtensions

} // namespace Velkor
