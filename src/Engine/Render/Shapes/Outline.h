#pragma once

#include "Engine/Render/Geometry.h"

// Lines in a plane, from which solids are turned, extruded and swept.
namespace Velkor::Outline {

using Points = std::vector<Vec2>;

/// A point of a line that is ready to be lit. A sharp corner is two of them, one for each side.
struct Corner {
    Vec2 position, normal;
    /// From 0 at the start of the line to 1 at its end.
    float along = 0;
};

Points Circle(float radius, int sides);
/// Without repeated points, and turned counter-clockwise if it was not.
Points Tidy(Points points, bool closed);
Points RoundCorners(const Points& points, bool closed, float radius, Fineness detail);
/// A curve through the points.
std::vector<Vec3> Smooth(const std::vector<Vec3>& points, bool closed, Fineness detail);
Points Smooth(const Points& points, bool closed, Fineness detail);
/// A closed line ends with its first point again.
std::vector<Corner> Shade(const Points& points, bool closed);
/// For each point of a closed line, the move that shifts both its edges inward by one unit.
Points InwardSteps(const Points& points);
/// Indices of the triangles that fill a closed counter-clockwise line, which need not be convex.
std::vector<uint32_t> Fill(const Points& points);

} // namespace Velkor::Outline
