#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

/// A point of view and its lens.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    /// The size of the picture in UI units.
    Vec2 size{1080, 1920};
    /// Half the height that is seen at a distance of 1.
    float slope = 1;
    float near = 0.3f, far = 200;

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }
    float DepthOf(Vec3 point) const { return glm::dot(point - position, Forward()); }
    /// UI units that one unit of the world covers at that point.
    float ScaleAt(Vec3 point) const { return size.y / (2 * slope * std::max(DepthOf(point), near)); }

    Mat4 WorldToClip() const;
    /// UI units from the bottom left corner; z is the depth, which is negative behind the lens.
    Vec3 Project(Vec3 point) const;
    /// From the lens, with a direction of length 1.
    Ray RayThrough(Vec2 point) const;
};

} // namespace Velkor
