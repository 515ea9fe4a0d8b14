/*
 * Maps between the world and the picture with one lens model, in which Project and RayThrough undo
 * each other for points ahead of the lens.
 */
#include "Engine/Render/Viewpoint.h"

namespace Velkor {

Mat4 Viewpoint::WorldToClip() const {
    return glm::perspective(2 * std::atan(slope), size.x / size.y, near, far) *
           glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

Vec3 Viewpoint::Project(Vec3 point) const {
    const Vec3 local = glm::inverse(rotation) * (point - position);
    // Keeps the division finite, while depths behind the lens stay negative.
    const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    return {size * 0.5f + Vec2(local) * (size.y / (2 * slope * depth)), local.z};
}

Ray Viewpoint::RayThrough(Vec2 point) const {
    return {position, glm::normalize(rotation * Vec3((point - size * 0.5f) * (2 * slope / size.y), 1))};
}

} // namespace Velkor
