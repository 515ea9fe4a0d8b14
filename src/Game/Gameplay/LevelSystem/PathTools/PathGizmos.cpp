/*
 * Breaks shapes down into single line segments, which gather in one list through AddLine: a sphere
 * becomes three circles and a mesh the edges of its triangles.
 */
#include "Game/Gameplay/LevelSystem/PathTools/PathGizmos.h"

namespace Velkor {

void PathGizmos::AddWireSphere(Vec3 center, float radius, Color color) {
    constexpr int Sides = 24;
    for (int axis = 0; axis < 3; ++axis) {
        const auto corner = [&](int i) {
            Vec3 point = center;
            point[axis] += radius * std::cos(2 * Pi * i / Sides);
            // The remainder wraps the third axis back to the first, so the circles lie in the xy,
            // yz and zx planes.
            point[(axis + 1) % 3] += radius * std::sin(2 * Pi * i / Sides);
            return point;
        };
        for (int i = 0; i < Sides; ++i)
            AddLine(corner(i), corner(i + 1), color);
    }
}

void PathGizmos::AddWireMesh(const TriangleMesh& mesh, const Mat4& transform, Color color) {
    const auto corner = [&](size_t i) { return Vec3(transform * Vec4(mesh.vertices[mesh.indices[i]], 1)); };
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3)
        for (size_t i = 0; i < 3; ++i)
            AddLine(corner(first + i), corner(first + (i + 1) % 3), color);
}

} // namespace Velkor
