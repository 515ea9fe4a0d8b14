#pragma once

#include "Engine/Core/Bounds.h"

namespace Velkor {

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
    /// 0 is matt, 1 is polished.
    float gloss = 0.25f;
    /// At 1 the colour shows whatever the light.
    float glow = 0;
    /// How far the material's main colour applies.
    float tint = 1;
};

/// Triangles, clockwise when seen from outside.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t AddVertex(const Vertex& vertex);
    /// In either order: the triangle faces the way its corners' normals point. One without area is dropped.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Three corners each, counted from the vertex `first`.
    void AddTriangles(uint32_t first, std::span<const uint32_t> corners);
    /// The corners go around the edge.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Joins two rows of `count` vertices, which start at these indices.
    void AddBand(uint32_t first, uint32_t second, size_t count);
    /// A mirroring matrix keeps the outside outside.
    void Append(const Geometry& other, const Mat4& matrix);
    /// Gives each triangle corners of its own, so that it is lit as a flat facet.
    void Facet();
    /// Splits triangles until no edge is longer, so that flat faces can be bent.
    void Subdivide(float longest);

    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds Measure() const;
};

/// How finely round things are divided.
struct Fineness {
    /// The size on screen that the geometry is for; 1 is that of a field that just fills the screen.
    float zoom = 1;
    /// Only the outline matters, and only of what casts a shadow.
    bool shadow = false;
    /// The author's own factor on the number of sides.
    float sides = 1;

    /// How many sides make a circle of this radius look round.
    int Sides(float radius) const;
    /// How many steps make an arc of this radius and angle look round; at least one.
    int Steps(float radius, float degrees) const;
    /// Whether something of this size would be missed.
    bool Shows(float size) const { return size * zoom > (shadow ? 0.014f : 0.006f); }
};

} // namespace Velkor
