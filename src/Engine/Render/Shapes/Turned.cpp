/*
 * Builds forms by turning a profile of radius and height about the y axis. Cones become cylinders
 * and cylinders become lathes; lathes, capsules, tori and discs each prepare a profile for the one
 * routine that turns it. The torus and the disc then rewrite normals or texture coordinates, and
 * the torus relies on the order in which that routine adds its vertices.
 */
#include "Engine/Render/Shapes/Turned.h"

#include "Engine/Render/Shapes/Outline.h"

namespace Velkor::Shapes {

namespace {

// Angle 0 is +z and a quarter turn is +x: the point (2, 1) at 90 degrees lands on (2, 1, 0).
Vec3 Around(Vec2 point, float angle) {
    return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
}

void AddEnd(Geometry& geometry, const Outline::Points& profile, float angle, float side) {
    // A quarter turn on from the end's own angle is square to the cut, and `side` picks the
    // direction that leads out of the slice.
    const Vec3 normal = Around({side, 0}, angle + Pi / 2);
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vec2& point : profile)
        geometry.AddVertex({Around(point, angle), normal});
    geometry.AddTriangles(first, Outline::Fill(profile));
}

/// `profile` is tidy. An arc is centred on +z.
Geometry Turn(const Outline::Points& profile, bool closed, const Turned& turned, Fineness detail) {
    Geometry geometry;
    std::vector<Outline::Corner> corners = Outline::Shade(profile, closed);
    float radius = 0;
    for (Outline::Corner& corner : corners) {
        radius = std::max(radius, corner.position.x);
        // A blunt end on the axis is a dome; left alone, its normals would pucker.
        if (corner.position.x < 1e-5f && std::abs(corner.normal.y) > 0.85f)
            corner.normal = {0, glm::sign(corner.normal.y)};
    }

    // A given `sides` is spread over the arc, not over a full circle: 8 sides on 180 degrees are
    // 22.5 degrees each.
    const int steps = turned.sides > 0 ? turned.sides : detail.Steps(radius, turned.arc);
    const float arc = glm::radians(turned.arc);
    // One row more than there are steps. On a full circle the last row lies on the first but has
    // its own texture coordinates, which closes the texture.
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float angle = arc * (share - 0.5f);
        const auto row = static_cast<uint32_t>(geometry.vertices.size());
        for (const Outline::Corner& corner : corners)
            geometry.AddVertex(
                {Around(corner.position, angle), Around(corner.normal, angle), {1 - share, 1 - corner.along}});
        if (step > 0)
            geometry.AddBand(row - corners.size(), row, corners.size());
    }
    // The cut faces must stay the last vertices, `profile.size()` for each, as `Torus::Build`
    // counts them from the end.
    if (turned.arc < 360) {
        AddEnd(geometry, profile, -arc / 2, -1);
        AddEnd(geometry, profile, arc / 2, 1);
    }
    return geometry;
}

} // namespace

Geometry Lathe::Build(Fineness detail) const {
    Outline::Points profile = Outline::Tidy(points, closed);
    profile = smooth ? Outline::Smooth(profile, closed, detail) : Outline::RoundCorners(profile, closed, round, detail);
    return Turn(profile, closed, *this, detail);
}

Geometry Cylinder::Build(Fineness detail) const {
    const float y = height / 2;
    // The profile goes from the bottom out to the wall and back in at the top. Without a hole it
    // starts and ends on the axis; with one, closing it adds the wall of the bore.
    Lathe lathe{*this, {{hole, -y}, {radius, -y}, {top.value_or(radius), y}, {hole, y}}};
    lathe.round = round;
    lathe.closed = hole > 0;
    return lathe.Build(detail);
}

Geometry Cone::Build(Fineness detail) const {
    // `top` is passed as a set value, so 0 makes a tip and does not fall back to `radius`. The
    // values are matched by position, in the order of `Cylinder`'s fields.
    return Cylinder{*this, radius, height, round, top}.Build(detail);
}

Geometry Capsule::Build(Fineness detail) const {
    Outline::Points profile;
    // Half the length between the domes: 0.25 for a radius of 0.25 and a height of 1. A height
    // below twice the radius leaves a ball.
    const float straight = std::max(height / 2 - radius, 0.0f);
    const int steps = std::max(detail.Steps(radius, 90), 2);
    for (const float end : {-1.0f, 1.0f})
        for (int step = 0; step <= steps; ++step) {
            const float angle = Pi / 2 * (static_cast<float>(step) / static_cast<float>(steps) + std::min(end, 0.0f));
            profile.emplace_back(radius * std::cos(angle), radius * std::sin(angle) + end * straight);
        }
    return Turn(Outline::Tidy(profile, false), false, *this, detail);
}

Geometry Torus::Build(Fineness detail) const {
    Outline::Points profile = Outline::Circle(thickness / 2, detail.Sides(thickness / 2));
    for (Vec2& point : profile)
        point.x += radius;
    Geometry geometry = Turn(profile, true, *this, detail);
    // However few its sides, the tube is lit as a round one; the flat ends of an arc come last and stay flat.
    for (Vertex& vertex :
         std::span(geometry.vertices).first(geometry.vertices.size() - (arc < 360) * 2 * profile.size()))
        vertex.normal = Normalized(vertex.position - Normalized(vertex.position * Vec3(1, 0, 1)) * radius);
    return geometry;
}

Geometry Disc::Build(Fineness detail) const {
    // The profile runs inward, as the top of a cylinder's does.
    Geometry geometry = Turn({{radius, 0}, {hole, 0}}, false, *this, detail);
    for (Vertex& vertex : geometry.vertices)
        vertex.uv = 0.5f + Vec2(vertex.position.x, -vertex.position.z) / (2 * radius);
    return geometry;
}

} // namespace Velkor::Shapes
