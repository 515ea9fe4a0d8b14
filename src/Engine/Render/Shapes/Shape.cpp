/*
 * Builds a tree of shapes into one geometry. BuildCopies settles a shape's paint and detail, has
 * BuildBody make the body, and lays out its copies; BuildBody calls BuildCopies again for each
 * child. Paint and zoom pass down by value, so a child's settings do not reach its siblings.
 */
#include "Engine/Render/Shapes/Shape.h"

namespace Velkor {

namespace {

/// A shape whose size times the zoom is less than this, an eye or a rivet, casts no shadow.
constexpr float SmallestShadow = 0.022f;

// What a shape hands to its children, each of which replaces just the values it sets.
struct Paint {
    Color color;
    float gloss = Vertex{}.gloss, glow = 0;
    bool tint = true;
};

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

/// A function of the position alone, so that the vertices that share a corner stay together.
void Roughen(Geometry& geometry, float amount, int seed) {
    // Measured against the size on each axis, so that small and large bodies get as many waves.
    // The floor keeps a flat body from dividing by zero.
    const Vec3 frequency = 9.0f / glm::max(geometry.Measure().Size(), 1e-3f);
    const Vec3 phase = Vec3(1.7f, 4.1f, 2.9f) * static_cast<float>(seed + 1);
    for (Vertex& vertex : geometry.vertices) {
        const Vec3 p = vertex.position * frequency + phase;
        vertex.position += amount * glm::sin(Vec3(p.y, p.z, p.x) + 1.6f * glm::sin(Vec3(p.z, p.x, p.y) * 1.3f));
    }
}

void Shade(Geometry& geometry, Color end, Vec3 axis) {
    float low = std::numeric_limits<float>::max(), high = -low;
    for (const Vertex& vertex : geometry.vertices) {
        low = std::min(low, glm::dot(vertex.position, axis));
        high = std::max(high, glm::dot(vertex.position, axis));
    }
    for (Vertex& vertex : geometry.vertices)
        vertex.color = Lerp(vertex.color, end, InverseLerp(low, high, glm::dot(vertex.position, axis)));
}

Geometry BuildCopies(const Shape& shape, Fineness detail, Paint paint);

/// One copy, in its own space.
Geometry BuildBody(const Shape& shape, Fineness detail, const Paint& paint) {
    Geometry body = std::visit([detail](const auto& form) { return form.Build(detail); }, shape.form);
    // Just the shape's own form is dropped here; its children are judged by their own sizes.
    if (detail.shadow && Largest(body.Measure().Size()) * detail.zoom < SmallestShadow)
        body = {};
    for (Vertex& vertex : body.vertices) {
        // An alpha of 0 marks the vertices of a form that take the second colour, if there is one.
        vertex.color = vertex.color.a == 0 ? shape.altColor.value_or(paint.color) : paint.color;
        vertex.gloss = paint.gloss;
        vertex.glow = paint.glow;
        vertex.tint = paint.tint;
    }
    // Children join before the gradient, roughness and facets, which therefore act on the whole
    // group.
    for (const Shape& child : shape.children)
        body.Append(BuildCopies(child, detail, paint), Mat4(1));
    if (shape.gradient)
        Shade(body, *shape.gradient, shape.gradientAxis);
    if (shape.rough != 0)
        Roughen(body, shape.rough, shape.seed);
    if (shape.flat)
        body.Facet();
    return body;
}

Geometry BuildCopies(const Shape& shape, Fineness detail, Paint paint) {
    if (detail.shadow && !shape.castShadow)
        return {};
    paint = {shape.color.value_or(paint.color), shape.gloss.value_or(paint.gloss), shape.glow.value_or(paint.glow),
             shape.tint.value_or(paint.tint)};
    // Scales multiply down the tree: a child scaled by 2 in a parent scaled by 3 has 6 times the
    // zoom.
    detail.zoom *= Largest(shape.scale);
    detail.sides *= shape.detail;

    std::vector<Geometry> bodies{BuildBody(shape, detail, paint)};
    // With a second body, copies alternate by turn + place, as on a chessboard.
    if (shape.altColor && shape.row * shape.ring > 1) {
        paint.color = *shape.altColor;
        bodies.push_back(BuildBody(shape, detail, paint));
    }

    // A full ring does not repeat its first copy; an arc has one at each end and is centred on the shape.
    const bool full = shape.ringArc >= 360;
    // Centres the copies on zero: three give -1, 0 and 1, two give -0.5 and 0.5.
    const auto offset = [](int index, int count) { return static_cast<float>(2 * index - count + 1) / 2; };
    // Four copies stand 90 degrees apart in a full ring, and 30 apart in an arc of 90. The floor
    // of 1 serves an arc with a single copy.
    const float spacing = shape.ringArc / static_cast<float>(std::max(full ? shape.ring : shape.ring - 1, 1));
    // A copy is scaled, rotated, moved along the row and then turned about the ring, so the step
    // is not affected by the shape's own scale or rotation.
    const Mat4 pose = glm::scale(glm::mat4_cast(Euler(shape.rotation)), shape.scale);
    Geometry copies;
    for (int turn = 0; turn < shape.ring; ++turn) {
        const float angle = spacing * (full ? static_cast<float>(turn) : offset(turn, shape.ring));
        const Mat4 around = glm::mat4_cast(AngleAxis(angle, shape.ringAxis));
        for (int place = 0; place < shape.row; ++place)
            copies.Append(bodies[(turn + place) % bodies.size()],
                          glm::translate(around, shape.position + shape.step * offset(place, shape.row)) * pose);
    }
    // Each axis doubles all that is there so far: "xz" gives four times the copies.
    for (const char axis : shape.mirror)
        copies.Append(Geometry(copies), glm::scale(Mat4(1), 1.0f - 2.0f * Vec3(axis == 'x', axis == 'y', axis == 'z')));
    return copies;
}

} // namespace

Geometry Shape::Build(Fineness fineness) const {
    return BuildCopies(*this, fineness, {});
}

} // namespace Velkor
