/*
 * Draws the theme's panels. DrawPanel picks a way by shape: rays become a fan of coloured wedges,
 * a hole and ordinary boxes become a quad with a brush that describes them, and a plain box
 * becomes four coloured corners. A ribbon first draws its tails by calling DrawPanel again. For
 * boxes, fill and sink change the rectangle before the brush is made from it, so the brush
 * describes the shape as it is shown.
 */
#include "Engine/UI/UiDrawList.h"

#include "Engine/UI/Theme.h"

namespace Velkor {
namespace {

UiMesh::Brush BrushOf(const PanelStyle& style, Vec2 halfSize) {
    // Sizes are limited to what the panel can hold: on one of 200 by 50 a radius of 40 becomes 25,
    // and a lip of 10 becomes 7.5.
    const float thickness = std::min(halfSize.x, halfSize.y);
    return {.feature = UiMesh::Panel,
            .halfSize = halfSize,
            .radius = std::min(style.radius, thickness),
            .lipHeight = std::min(style.lipHeight, halfSize.y * 0.3f),
            .outlineWidth = style.outlineWidth,
            .rimWidth = style.rimWidth,
            .softness = std::min(style.softness, thickness),
            .notch = style.notch,
            .shadowDrop = style.shadowDrop,
            .shadowBlur = style.shadowBlur,
            .gleam = style.gleam,
            .top = style.fill.value_or(style.top).Premultiplied(),
            .bottom = style.fill.value_or(style.bottom).Premultiplied(),
            .outline = style.outline.Premultiplied(),
            .rim = style.rim.Premultiplied(),
            .lip = style.lip.Premultiplied(),
            .shadow = style.shadow.Premultiplied()};
}

} // namespace

void UiDrawList::DrawPanel(const PanelStyle& style, Rect rect, Color color, const SpriteOptions& options) {
    // The mapped rectangle is one unit wide, so the coordinates come out as the distance from the
    // centre in the panel's own units.
    const auto centeredOn = [](Vec2 center) { return Mapping{{center, center + 1.0f}, {0, 0}, {1, 1}}; };

    if (style.shape == PanelShape::Rays)
        return DrawRays(style, rect, color);

    if (style.shape == PanelShape::Hole) {
        // The small addition keeps the half size above zero when the radius is 0. Setting the
        // corner radius to the half size makes a circle of it.
        UiMesh::Brush brush = BrushOf(style, Vec2(options.hole.radius + 0.01f));
        brush.radius = brush.halfSize.x;
        brush.softness = options.hole.softness;
        brush.side = -1;
        Use(brush, rect);
        // The hole's centre is given on the screen but vertices are in the object's coordinates,
        // hence the inverse.
        return AddFilled(rect, rect, centeredOn(state.transform.Inverse(options.hole.center)), color, {});
    }

    // A box without decoration, fill or slant needs no panel brush, as its gradient fits in the
    // corner colours.
    if (style.IsPlain() && options.fill == FillMethod::None && state.transform.x.y == 0) {
        const Color top = color * style.fill.value_or(style.top), bottom = color * style.fill.value_or(style.bottom);
        Use({}, rect);
        for (const Vec2& corner : CornersOf(rect))
            AddVertex(corner, {}, corner.y == rect.min.y ? bottom : top);
        return Close(4);
    }

    // Tails come first, so that the body covers their inner ends. With a height of 80 and tails of
    // 30, the notch is 20 and each tail is 80 long and hangs 16 lower; the body then gives up 30
    // at either end. Clearing `tails` ends the recursion.
    if (style.tails > 0) {
        PanelStyle tail = style;
        tail.fill = Lerp(style.lip, style.bottom, 0.35f);
        tail.tails = tail.lipHeight = tail.gleam = 0;
        tail.radius = 4;
        tail.notch = rect.Size().y * 0.25f;
        const float drop = rect.Size().y * 0.2f, length = style.tails * 2 + tail.notch;
        for (const float left : {rect.min.x, rect.max.x - length})
            DrawPanel(tail, {{left, rect.min.y - drop}, {left + length, rect.max.y - drop * 1.5f}}, color, {});
        rect.min.x += style.tails;
        rect.max.x -= style.tails;
    }

    // A bar keeps its round end as it empties, until it is as short as it is thick.
    const Rect whole = rect;
    if (options.fill != FillMethod::None) {
        const float thickness = std::min({style.radius * 2, rect.Size().x, rect.Size().y});
        const bool upright = options.fill == FillMethod::Up || options.fill == FillMethod::Down;
        // Indexing by `upright` picks the height for vertical fills. A bar of 200 by 40 with a
        // radius of 20 stops shrinking at 0.2, which is 40 units. At 0.05 it keeps that shape, and
        // AddFilled cuts it off after 10 units of `whole`.
        const float least = thickness / rect.Size()[upright];
        rect = Intersection(rect, FilledPart(rect, options.fill, std::max(options.fillAmount, least)));
    }
    // Lowering the top and shortening the lip by the same amount moves the face down at an
    // unchanged height, while the bottom edge stays put.
    rect.max.y -= options.sink;
    if (IsEmpty(rect))
        return;

    UiMesh::Brush brush = BrushOf(style, rect.Size() * 0.5f);
    brush.lipHeight = std::max(brush.lipHeight - options.sink, 0.0f);
    // The quad must reach beyond the panel to hold its shadow: a drop of 6 and a blur of 8 need 10
    // units, and a pixel is added for the edge.
    const Rect quad = Grown(rect, style.shadowDrop + style.shadowBlur / 2 + 1 / _pixelsPerUnit);
    Use(brush, quad);
    AddFilled(quad, whole, centeredOn(rect.Center()), color, options);
}

void UiDrawList::DrawRays(const PanelStyle& style, const Rect& rect, Color color) {
    // Each ray is three wedges, of which the outer two fade sideways to keep its edges smooth.
    constexpr float Edges[] = {-0.3f, -0.22f, 0.22f, 0.3f};
    // Pairs of a share of the radius and the opacity there, so rays fade to nothing at the outer
    // end.
    constexpr std::pair<float, float> Rings[] = {{0.02f, 1}, {0.5f, 0.7f}, {1, 0}};
    Use({}, rect);
    for (int ray = 0; ray < style.rays; ++ray) {
        const auto add = [&](int edge, int ring) {
            // A ray fills 0.6 of its step: with 12 rays, each is 18 of every 30 degrees wide.
            const float angle = (ray + Edges[edge]) * 2 * Pi / style.rays;
            const Vec2 reach = Vec2(std::sin(angle), std::cos(angle)) * rect.Size() * 0.5f * Rings[ring].first;
            // Edges 0 and 3 are the outer ones and get no opacity.
            AddVertex(rect.Center() + reach, {}, color.WithAlpha(edge % 3 == 0 ? 0 : color.a * Rings[ring].second));
        };
        for (int ring = 0; ring < 2; ++ring) {
            for (int edge = 0; edge < 3; ++edge) {
                add(edge, ring), add(edge + 1, ring), add(edge + 1, ring + 1), add(edge, ring + 1);
                Close(4);
            }
        }
    }
}

} // namespace Velkor
