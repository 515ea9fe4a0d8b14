/*
 * Turns a list of points into a flat ribbon of quads, with the colours and widths along it baked
 * into the vertices. `Submit` first measures the line in world space, then walks it span by span,
 * and each quad starts from the edge where the last one ended.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Render/DrawList.h"

namespace Velkor {

void LineRenderer::SetPosition(size_t index, Vec3 point) {
    // The list only grows: index 5 on a line of two points makes six, and a lower index just
    // overwrites.
    points.resize(std::max(points.size(), index + 1));
    points[index] = point;
}

void LineRenderer::Submit(DrawList& list) const {
    const Mat4 matrix = worldSpace ? Mat4(1) : Object().RenderMatrix();
    const auto at = [&](size_t index) { return Vec3(matrix * Vec4(points[std::min(index, points.size() - 1)], 1)); };
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += glm::distance(at(i - 1), at(i));
    // Ends here for no points, one point or points all in one place, before `at` could wrap around
    // on an empty list or `share` divide by zero.
    if (!(length > 0))
        return;

    DrawPass pass = material ? material->Pass() : DrawPass{.blend = Blend::Transparent, .lit = false};
    pass.order += order;
    pass.receiveShadows = receiveShadows;
    const Appearance look = material ? material->CurrentAppearance() : Appearance();

    const auto edge = [&](Vec3 point, Vec3 heading, float along) {
        const Vec3 normal =
            alignment == LineAlignment::View ? Normalized(list.CurrentView().position - point) : -Object().Forward();
        const Vec3 side = Normalized(glm::cross(heading, normal)) * (width * SampleKeys(widths, along, 1.0f) / 2);
        const Color tint = SampleKeys(colors, along, Color()) * look.color;
        const Color color = tint.WithAlpha(tint.a * look.alpha);
        return std::pair(Vertex{point + side, normal, Vec2(along, 0) * look.tiling + look.offset, color},
                         Vertex{point - side, normal, Vec2(along, 1) * look.tiling + look.offset, color});
    };

    // A long span is cut up, so that the colours and widths between its ends show.
    const size_t keys = std::max(colors.size(), widths.size());
    float start = 0;
    Vec3 heading = at(1) - at(0);
    auto previous = edge(at(0), heading, 0);
    for (size_t i = 1; i < points.size(); ++i) {
        const float share = glm::distance(at(i - 1), at(i)) / length;
        // The sum of two unit directions bisects the corner, so both spans meet in one edge. At
        // the last point `at` clamps, and the second difference is zero.
        const Vec3 nextHeading = Normalized(at(i) - at(i - 1)) + Normalized(at(i + 1) - at(i));
        // With 3 keys, a span of half the length gets 0.5 * 4 = 2 steps. Up to two keys, blending
        // between the vertices is enough.
        const int steps = keys > 2 ? std::max(CeilToInt(share * static_cast<float>(2 * (keys - 1))), 1) : 1;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const auto next = edge(Lerp(at(i - 1), at(i), t), Lerp(heading, nextHeading, t), start + share * t);
            list.AddQuad(pass, {previous.first, next.first, next.second, previous.second}, castShadow);
            previous = next;
        }
        start += share;
        heading = nextHeading;
    }
}

REGISTER_COMPONENT(LineRenderer)

} // namespace Velkor
