#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Render/Geometry.h"

namespace Velkor::Shapes {

/// A cross-section carried along a path: a lane, a wall, a pipe, a horn.
struct Sweep {
    std::vector<Vec3> path;
    /// x is to the right of the path and y above it. Two points make a ribbon that faces up; none, a round tube.
    std::vector<Vec2> profile;
    float radius = 0.1f;
    int sides = 0;
    /// The radius of the profile's corners.
    float round = 0;
    /// The scale of the profile at the end of the path.
    float taper = 1;
    /// The length of each stripe; every second one takes the shape's `altColor`.
    float stripe = 0;
    bool smooth = false, closed = false;
    FIELDS(path, profile, radius, sides, round, taper, stripe, smooth, closed)

    Geometry Build(Fineness detail) const;
};

} // namespace Velkor::Shapes
