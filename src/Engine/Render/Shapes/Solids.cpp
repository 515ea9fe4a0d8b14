/*
 * Builds the meshes of boxes, balls, quads and planes. A ball and a box whose rounding shows share
 * one routine, which mirrors an eighth of a ball into the octants and bridges the gaps between
 * them. The flat forms and a sharp box are put together from single rectangles.
 */
#include "Engine/Render/Shapes/Solids.h"

namespace Velkor::Shapes {

namespace {

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// An eighth of a unit ball as rows of directions: row `r` has `r + 1`, from the pole down to the equator.
Vec3 OctantDirection(int row, int column, int rows) {
    // The three weights sum to 1, and along each edge of the octant one of them is 0. There the
    // sines are the sine and cosine of one angle, so points are evenly spaced: with 2 rows, row 1
    // column 0 lies 45 degrees between the pole and +z.
    const Vec3 weights(Share(column, rows), Share(rows - row, rows), Share(row - column, rows));
    return glm::normalize(glm::sin(weights * (Pi / 2)));
}

/// Eight octants of a ball, pulled apart by `inner`, with the faces and edges that bridge the gaps.
Geometry RoundedBox(Vec3 inner, float radius, int rows, bool upperHalf = false) {
    Geometry geometry;
    const Vec3 size = (inner + radius) * 2.0f;
    // Vertices are shared only where both position and normal are equal. Octants differ by sign
    // alone, so points on a common border match exactly, and -0 compares equal to 0.
    std::map<std::array<float, 6>, uint32_t> made;
    const auto vertex = [&](Vec3 sign, int row, int column) {
        const Vec3 normal = OctantDirection(row, column, rows) * sign;
        const Vec3 p = inner * sign + normal * radius;
        const auto [entry, fresh] = made.try_emplace({p.x, p.y, p.z, normal.x, normal.y, normal.z});
        if (fresh)
            entry->second = geometry.AddVertex({p, normal, {0.5f + p.x / size.x, 0.5f - p.y / size.y}});
        return entry->second;
    };

    for (int octant = 0; octant < (upperHalf ? 4 : 8); ++octant) {
        // Bits 1, 2 and 4 flip x, z and y, so the first four octants are the upper ones.
        const Vec3 sign(octant & 1 ? -1 : 1, octant & 4 ? -1 : 1, octant & 2 ? -1 : 1);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column <= row; ++column) {
                const uint32_t top = vertex(sign, row, column), below = vertex(sign, row + 1, column + 1);
                geometry.AddTriangle(top, vertex(sign, row + 1, column), below);
                if (column < row)
                    geometry.AddTriangle(top, below, vertex(sign, row, column + 1));
            }
        // A dome gets no bridges, which holds only while its caller passes an `inner` of 0 and the
        // octants already touch.
        if (upperHalf)
            continue;

        // The seam of this octant that lies across an axis, as a row and a column for each step along it.
        const auto seam = [&](int axis, int step) {
            return axis == 0 ? glm::ivec2(step, 0) : axis == 1 ? glm::ivec2(rows, step) : glm::ivec2(step, step);
        };
        for (int axis = 0; axis < 3; ++axis) {
            const auto flip = [](Vec3 signs, int which) {
                signs[which % 3] *= -1;
                return signs;
            };
            // Only the octant on the positive side builds a seam, so none is made twice.
            for (int step = 0; sign[axis] > 0 && step < rows; ++step) {
                const glm::ivec2 a = seam(axis, step), b = seam(axis, step + 1);
                geometry.AddQuad(vertex(sign, a.x, a.y), vertex(sign, b.x, b.y), vertex(flip(sign, axis), b.x, b.y),
                                 vertex(flip(sign, axis), a.x, a.y));
            }
            // Two octants pass this for each axis, one for either face of the box. The tip is the
            // octant's point that looks straight along that axis.
            if (sign[(axis + 1) % 3] > 0 && sign[(axis + 2) % 3] > 0) {
                const glm::ivec2 tip(axis == 1 ? 0 : rows, axis == 0 ? rows : 0);
                const auto corner = [&](Vec3 signs) { return vertex(signs, tip.x, tip.y); };
                geometry.AddQuad(corner(sign), corner(flip(sign, axis + 1)),
                                 corner(flip(flip(sign, axis + 1), axis + 2)), corner(flip(sign, axis + 2)));
            }
        }
    }
    return geometry;
}

void AddRectangle(Geometry& geometry, Vec3 center, Vec3 right, Vec3 up, Vec3 normal) {
    const uint32_t first = geometry.AddVertex({center - right + up, normal, {0, 0}});
    geometry.AddVertex({center + right + up, normal, {1, 0}});
    geometry.AddVertex({center + right - up, normal, {1, 1}});
    geometry.AddVertex({center - right - up, normal, {0, 1}});
    geometry.AddQuad(first, first + 1, first + 2, first + 3);
}

} // namespace

Geometry Box::Build(Fineness detail) const {
    const Vec3 half = size * 0.5f;
    // Kept to half the shortest side, as a larger radius would turn `inner` negative.
    const float radius = std::min({round, half.x, half.y, half.z});
    if (detail.Shows(radius))
        return RoundedBox(half - radius, radius, detail.Steps(radius * 0.6f, 90));

    Geometry geometry;
    for (const Vec3& normal : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
        // For the top and bottom, `Axis::Up` would be parallel to the normal and the cross product
        // zero.
        const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
        AddRectangle(geometry, normal * half, glm::cross(normal, up) * half, up * half, normal);
    }
    return geometry;
}

Geometry Ball::Build(Fineness detail) const {
    const int fewest = detail.shadow || detail.Shows(radius / 2) ? 2 : 1;
    // Four octants meet around the equator, so `sides` is rounded up to a multiple of 4: 10 gives
    // 3 rows and thus 12 sides.
    const int rows = sides > 0 ? (sides + 3) / 4 : std::max(detail.Steps(radius * 1.15f, 90), fewest);
    return RoundedBox({}, radius, rows, half);
}

Geometry Quad::Build(Fineness) const {
    Geometry geometry;
    for (const Vec3& normal : {-Axis::Forward, Axis::Forward})
        AddRectangle(geometry, {}, {size.x / 2, 0, 0}, {0, size.y / 2, 0}, normal);
    return geometry;
}

Geometry Plane::Build(Fineness) const {
    Geometry geometry;
    AddRectangle(geometry, {}, {size.x / 2, 0, 0}, {0, 0, size.y / 2}, Axis::Up);
    return geometry;
}

} // namespace Velkor::Shapes
