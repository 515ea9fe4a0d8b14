/*
 * Gives depth to outlines in the xy plane. Each form makes its list of points and hands it to
 * Extrude, which tidies and rounds it, then builds both faces, their bevels and the wall between,
 * centred on z = 0. Texture coordinates come last, since they need the finished bounds.
 */
#include "Engine/Render/Shapes/Extruded.h"

#include "Engine/Render/Shapes/Outline.h"

namespace Velkor::Shapes {

namespace {

Geometry Extrude(Outline::Points outline, const Extruded& solid, Fineness detail) {
    // Tidy comes first because InwardSteps and Fill need a counter-clockwise line without repeated
    // points.
    outline = Outline::RoundCorners(Outline::Tidy(std::move(outline), true), true, solid.round, detail);
    Geometry geometry;
    if (outline.size() < 3)
        return geometry;

    const float bevel = detail.Shows(solid.bevel) ? solid.bevel : 0;
    // A depth of 0.2 with a bevel of 0.05 puts the faces at 0.1 and the shoulders at 0.05 from the
    // middle. A blade's shoulders both lie at 0.
    const float half = solid.depth / 2, shoulder = std::max(half - bevel, 0.0f);
    const Outline::Points inward = Outline::InwardSteps(outline);
    Outline::Points face;
    for (size_t i = 0; i < outline.size(); ++i)
        face.push_back(outline[i] + inward[i] * bevel);

    // A bevel wider than the solid is deep is a blade's edge, and is lit as flat; any other as a rounded edge.
    const bool blade = bevel > half;
    const std::vector<Outline::Corner> corners = Outline::Shade(outline, true);
    const auto addRing = [&](const Outline::Points& points, float z, bool onFace) {
        const auto first = static_cast<uint32_t>(geometry.vertices.size());
        const Vec2 lean = blade ? Vec2(half, bevel) : Vec2(!onFace, onFace);
        size_t index = 0;
        for (const Outline::Corner& corner : corners) {
            // A sharp corner comes twice with the same position, so the index moves on only when
            // the position changes. It wraps to 0 for the closing corner.
            if (corner.position != outline[index])
                index = (index + 1) % outline.size();
            // A blade's shoulder has z = 0, but -1 * 0 is a negative zero, so copysign still tells
            // the sides apart.
            const Vec3 normal(corner.normal * lean.x, std::copysign(lean.y, z));
            geometry.AddVertex({{points[index], z}, glm::normalize(normal)});
        }
        return first;
    };

    const std::vector<uint32_t> fill = Outline::Fill(face);
    std::vector<uint32_t> shoulders;
    for (const float side : {-1.0f, 1.0f}) {
        shoulders.push_back(addRing(outline, side * shoulder, false));
        if (bevel > 0)
            geometry.AddBand(shoulders.back(), addRing(face, side * half, true), corners.size());
        // The face has vertices of its own, so that its normals stay straight beside the bevel's.
        const auto first = static_cast<uint32_t>(geometry.vertices.size());
        for (const Vec2& point : face)
            geometry.AddVertex({{point, side * half}, {0, 0, side}});
        geometry.AddTriangles(first, fill);
    }
    geometry.AddBand(shoulders[0], shoulders[1], corners.size());

    const Bounds bounds = geometry.Measure();
    for (Vertex& vertex : geometry.vertices)
        vertex.uv = Vec2(vertex.position.x - bounds.min.x, bounds.max.y - vertex.position.y) / Vec2(bounds.Size());
    return geometry;
}

/// Repeats one tooth around the centre. Each of its points is a share of the tooth's angle, and a radius.
Outline::Points Teeth(int count, std::initializer_list<Vec2> tooth) {
    Outline::Points points;
    for (int i = 0; i < count; ++i)
        for (const Vec2& point : tooth) {
            // Angles run clockwise from the top; Tidy reverses the line later.
            const float angle = 2 * Pi * (static_cast<float>(i) + point.x) / static_cast<float>(count);
            points.push_back(point.y * Vec2(std::sin(angle), std::cos(angle)));
        }
    return points;
}

} // namespace

Geometry Extrusion::Build(Fineness detail) const {
    return Extrude(smooth ? Outline::Smooth(Outline::Tidy(points, true), true, detail) : points, *this, detail);
}

Geometry Star::Build(Fineness detail) const {
    // A skew of 0 puts the notch halfway between two tips, and 1 puts it at the same angle as its
    // own tip.
    return Extrude(Teeth(teeth, {{0, radius}, {0.5f - skew / 2, inner.value_or(radius / 2)}}), *this, detail);
}

Geometry Gear::Build(Fineness detail) const {
    const float root = inner.value_or(radius * 0.75f);
    return Extrude(Teeth(teeth, {{-0.3f, root}, {-0.17f, radius}, {0.17f, radius}, {0.3f, root}}), *this, detail);
}

} // namespace Velkor::Shapes
