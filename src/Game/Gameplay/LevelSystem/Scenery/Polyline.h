#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

class VertexPath;

/// A line on the ground in even steps. Its points are x and z.
struct Polyline {
    std::vector<Vec2> points;
    bool isClosed = false;

    /// In steps of about `step`. A closed one runs clockwise seen from above, so that its inside is on its right.
    static Polyline Along(const VertexPath& path, float step, bool isClosed = false);

    float DistanceTo(Vec2 point) const;
    bool Encloses(Vec2 point) const;
    /// Of unit length.
    Vec2 DirectionAt(size_t index) const;
    Vec2 RightAt(size_t index) const { return RightOf(DirectionAt(index)); }
    /// Moved to the right.
    Polyline Shifted(float side) const;
    Rect Extent() const;
    /// The stretches whose points all pass the test.
    std::vector<Polyline> Stretches(const std::function<bool(Vec2)>& keeps) const;
    std::vector<Vec3> AtHeight(float y) const;

    static Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }
};

inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 Raised(Vec2 point, float y) {
    return {point.x, y, point.y};
}

} // namespace Velkor
