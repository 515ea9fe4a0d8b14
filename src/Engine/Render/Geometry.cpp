/*
 * Builds and reshapes indexed triangle meshes. Quads, bands and corner lists all go through
 * AddTriangle, which settles the winding from the corners' normals, so vertices must be there,
 * normals included, before their triangles. Facet and Subdivide rework the finished index list and
 * rely on that winding. Fineness turns a radius and a zoom into a number of sides.
 */
#include "Engine/Render/Geometry.h"

namespace Velkor {

namespace {

// A vector without length becomes up, so that no division by zero puts NaN into a normal.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Axis::Up;
}

} // namespace

uint32_t Geometry::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 origin = vertices[a].position;
    const Vec3 face = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
    // The cross product's length is twice the area, so perpendicular legs of 0.0003 give 9e-8 and
    // are dropped.
    if (glm::length(face) < 1e-7f)
        return;
    // Corners at (0, 0, 0), (1, 0, 0) and (0, 1, 0) have the cross product (0, 0, 1); with normals
    // of (0, 0, -1) the dot product is negative, so b and c change places.
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::AddTriangles(uint32_t first, std::span<const uint32_t> corners) {
    for (size_t i = 0; i < corners.size(); i += 3)
        AddTriangle(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
}

void Geometry::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Geometry::AddBand(uint32_t first, uint32_t second, size_t count) {
    for (uint32_t i = 0; i + 1 < count; ++i)
        AddQuad(first + i, first + i + 1, second + i + 1, second + i);
}

void Geometry::Append(const Geometry& other, const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
    // The cofactors turn normals rightly under any scale, even one that flattens an axis.
    const glm::mat3 turn = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.0f : 1.0f);

    const auto base = static_cast<uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Direction(turn * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirror reverses the winding, so the second and third corners change places to undo it.
    for (size_t i = 0; i < other.indices.size(); i += 3)
        for (const size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2})
            indices.push_back(base + other.indices[corner]);
}

void Geometry::Facet() {
    std::vector<Vertex> corners;
    corners.reserve(indices.size());
    for (const uint32_t index : indices)
        corners.push_back(vertices[index]);
    for (size_t i = 0; i < corners.size(); i += 3) {
        Vertex &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        a.normal = b.normal = c.normal = Direction(glm::cross(b.position - a.position, c.position - a.position));
    }
    vertices = std::move(corners);
    std::iota(indices.begin(), indices.end(), 0);
}

void Geometry::Subdivide(float longest) {
    // Both triangles of an edge halve it alike, so the surface stays without cracks.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    // After a split `i` stays put, so the first half is measured again, and the appended half is
    // reached later. With a `longest` of 1, an edge of 4 is halved to 2 and then to 1, which
    // passes.
    for (size_t i = 0; i < indices.size();) {
        const auto length = [&](size_t edge) {
            return glm::distance(vertices[indices[i + edge]].position, vertices[indices[i + (edge + 1) % 3]].position);
        };
        const size_t edge = std::ranges::max({size_t{0}, size_t{1}, size_t{2}}, {}, length);
        if (length(edge) <= longest) {
            i += 3;
            continue;
        }
        const uint32_t a = indices[i + edge], b = indices[i + (edge + 1) % 3], c = indices[i + (edge + 2) % 3];
        // The key is ordered, since the neighbouring triangle may run along the edge the other
        // way.
        const auto [middle, fresh] = middles.try_emplace(std::minmax(a, b));
        if (fresh) {
            Vertex between = vertices[a];
            between.position = Lerp(between.position, vertices[b].position, 0.5f);
            between.normal = Direction(between.normal + vertices[b].normal);
            between.uv = Lerp(between.uv, vertices[b].uv, 0.5f);
            between.color = Lerp(between.color, vertices[b].color, 0.5f);
            middle->second = AddVertex(between);
        }
        // (a, b, c) becomes (a, middle, c) here and (middle, b, c) at the end, both wound as
        // before.
        indices[i + (edge + 1) % 3] = middle->second;
        indices.insert(indices.end(), {middle->second, b, c});
    }
}

Bounds Geometry::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.Include(vertex.position);
    return bounds;
}

// With both factors at 1, a radius of 1 gives 28 sides and 0.1 gives 11; a radius of 0 gets the
// least, 4.
int Fineness::Sides(float radius) const {
    return std::clamp(RoundToInt(28 * sides * std::pow(std::abs(radius) * zoom, 0.4f)), 4, 64);
}

int Fineness::Steps(float radius, float degrees) const {
    return std::max(1, RoundToInt(Sides(radius) * std::abs(degrees) / 360));
}

} // namespace Velkor
