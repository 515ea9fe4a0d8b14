/*
 * Makes the land in two passes. Shore::Survey rounds its corners, spaces the outline evenly, adds
 * waves and hands it to the Site; Terrain::Build then turns each stored land into a top and a ring
 * of sides. So the surveys must come before the build, which sees only the lands already added.
 * Both rely on the shore running clockwise, with the inside on its right.
 */
#include "Game/Gameplay/LevelSystem/Scenery/Terrain.h"

#include "Engine/Render/Shapes/Outline.h"

namespace Velkor {

namespace {

constexpr float ShoreStep = 0.36f;
/// Room for the traps and a row of props.
constexpr float LaneMargin = 1.5f;

std::vector<Vec2> BoxAround(const VertexPath& lane) {
    const Rect extent = Polyline::Along(lane, ShoreStep).Extent();
    const Vec2 min = extent.min - LaneMargin, max = extent.max + LaneMargin;
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

Color Shaded(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor};
}

} // namespace

void Shore::Survey(Site& site) {
    const Polyline corners{points.empty() ? BoxAround(site.Lane()) : points};
    const Mat4 matrix = ToSite();
    const VertexPath outline(BezierPath::Rounded(corners.AtHeight(0), round, true, PathSpace::Xyz), matrix, 4);
    const Polyline even = Polyline::Along(outline, ShoreStep, true);

    // Two waves that each fit a whole number of times, so that the shore closes.
    const float longWaves = std::round(outline.Length() / 4.3f), shortWaves = std::round(outline.Length() / 1.9f);
    const float phase = site.Dice().Range(0.0f, 2 * Pi);
    Polyline shore = even;
    for (size_t i = 0; i < even.points.size(); ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(even.points.size());
        // An outline 21.5 long gets 5 long waves and 11 short ones. Their sum stays within 1.5, so
        // a wobble of 0.1 moves a point by at most 0.15.
        const float wave = std::sin(angle * longWaves + phase) + 0.5f * std::sin(angle * shortWaves + 2 * phase);
        // Directions come from the even line, since points already moved would tilt those of their
        // neighbours.
        shore.points[i] += even.RightAt(i) * wave * wobble;
    }
    site.AddLand({std::move(shore), matrix[3].y});
}

void Terrain::Build(Site& site) {
    for (const Site::Land& land : site.Lands()) {
        site.Builder(material).Add(Top(land), false);
        site.Builder().Add(Sides(land, site.Dice()), false);
    }
}

Geometry Terrain::Top(const Site::Land& land) const {
    Geometry top;
    const Outline::Points outline = Outline::Tidy(land.shore.points, true);
    // Vertices go in outline order, so that the indices from Fill, made from the same outline,
    // match them.
    for (const Vec2& point : outline)
        top.AddVertex({Raised(point, land.height), Axis::Up, {point.x, -point.y}, color, 0});
    const std::vector<uint32_t> fill = Outline::Fill(outline);
    for (size_t i = 0; i < fill.size(); i += 3)
        top.AddTriangle(fill[i], fill[i + 1], fill[i + 2]);
    return top;
}

Geometry Terrain::Sides(const Site::Land& land, RandomStream& dice) const {
    const Polyline& shore = land.shore;
    const size_t count = shore.points.size();
    const Vec2 middle = shore.Extent().Center();
    const auto stray = [&](float reach) { return dice.Range(-reach, reach); };

    Geometry sides;
    std::vector<Vec3> upper = shore.AtHeight(land.height), lower(count);
    Band above;
    // Each band starts from the edge that the last one ended on. For the first, `above` has an
    // `out` and `y` of 0, which is the shore itself at the land's height.
    for (const Band& band : bands) {
        // Water, which is what glows, is level with that of other lands however high this one is.
        const float y = band.y + (band.glow > 0 ? 0 : land.height);
        for (size_t i = 0; i < count; ++i) {
            // Minus the right leads outward. Each point strays once per ring, so neighbouring
            // quads share it and leave no gap.
            const Vec2 edge = shore.points[i] - shore.RightAt(i) * (band.out + stray(band.rough.x));
            lower[i] = Raised(Lerp(edge, middle, band.shrink), y + stray(band.rough.y));
        }

        // Perpendicular to the slope: a band that goes 0.5 out and 1 down gets 1 outward and 0.5
        // up before normalizing.
        const auto normalAt = [&](size_t i) {
            return Normalized(Raised(-shore.RightAt(i) * (above.y - band.y), band.out - above.out));
        };
        Geometry strip;
        for (size_t i = 0; i < count; ++i) {
            const size_t next = (i + 1) % count;
            const float shade = 1 + stray(band.mottle);
            // Each quad has four vertices of its own, because its shade may differ from its
            // neighbours'.
            const auto corner = [&](const std::vector<Vec3>& edge, size_t at, Color paint) {
                return strip.AddVertex({edge[at], normalAt(at), {}, Shaded(paint, shade), 0, band.glow});
            };
            const Color end = band.gradient.value_or(band.color);
            const std::array corners{corner(upper, i, band.color), corner(upper, next, band.color),
                                     corner(lower, next, end), corner(lower, i, end)};
            strip.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        }
        if (band.mottle > 0)
            strip.Facet();
        sides.Append(strip, Mat4(1));
        upper = lower;
        above = band;
    }
    return sides;
}

REGISTER_OBJECT(Shore)
REGISTER_OBJECT(Terrain)

} // namespace Velkor
