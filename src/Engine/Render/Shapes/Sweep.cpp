/*
 * Carries a cross-section along a path and joins its copies into a mesh. The path first becomes
 * stations, each with a direction, a rightward axis and the distance travelled. A ring of vertices
 * is then placed at each station and joined to the ring before it, with extra rings where stripes
 * change. Open solids and tubes are capped last.
 */
#include "Engine/Render/Shapes/Sweep.h"

#include "Engine/Render/Shapes/Outline.h"

namespace Velkor::Shapes {

namespace {

/// Where the profile stands on the path.
struct Station {
    Vec3 position, forward, right;
    float distance = 0;
};

std::vector<Station> StationsOf(std::vector<Vec3> path, bool closed) {
    // A closed path ends on its first point again. If it was already written that way, the next
    // step drops the repeat: A B C A A becomes A B C A.
    if (closed && !path.empty())
        path.push_back(path.front());
    path.erase(std::unique(path.begin(), path.end(), [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; }),
               path.end());
    std::vector<Station> stations;
    if (path.size() < 2)
        return stations;

    const size_t last = path.size() - 1;
    Station station{.right = Axis::Right};
    for (size_t i = 0; i <= last; ++i) {
        // On a closed path the last point repeats the first, so the neighbour before the start is
        // `path[last - 1]`, and both ends get the same direction. An open end has a zero vector on
        // its missing side and takes the direction of its one segment.
        const Vec3 in = i > 0 ? path[i] - path[i - 1] : closed ? path[0] - path[last - 1] : Vec3();
        const Vec3 out = i < last ? path[i + 1] - path[i] : closed ? path[1] - path[0] : Vec3();
        const Vec3 before = station.forward;
        station.position = path[i];
        station.forward = Normalized(Normalized(in) + Normalized(out));
        station.distance += i > 0 ? glm::length(in) : 0;

        // Level where the path is, so that a lane never banks; carried along where it climbs, so that it never twists.
        const Vec3 level = glm::cross(Axis::Up, station.forward);
        const Vec3 carried =
            i > 0 ? Quat(before, station.forward) * station.right : station.right - station.forward * station.forward.x;
        // Past the start, the level axis is taken only within about 8 degrees of the carried one.
        // Where a path climbs over the vertical, the level axis flips to the other side, and the
        // carried one is kept instead.
        const bool follows = i > 0 ? glm::dot(Normalized(level), carried) > 0.99f : glm::length(level) > 0.01f;
        station.right = Normalized(follows ? level : carried);
        stations.push_back(station);
    }
    return stations;
}

Station Between(const Station& a, const Station& b, float distance) {
    const float t = InverseLerp(a.distance, b.distance, distance);
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.forward, b.forward, t)),
            Normalized(Lerp(a.right, b.right, t)), distance};
}

} // namespace

Geometry Sweep::Build(Fineness detail) const {
    Geometry geometry;
    const std::vector<Station> stations = StationsOf(smooth ? Outline::Smooth(path, closed, detail) : path, closed);
    const bool tube = profile.empty(), ribbon = profile.size() == 2;
    Outline::Points section = tube ? Outline::Circle(radius, sides > 0 ? sides : detail.Sides(radius)) : profile;
    if (!ribbon)
        section = Outline::RoundCorners(Outline::Tidy(section, true), true, round, detail);
    else if (section[0].x < section[1].x)
        std::swap(section[0], section[1]);
    // Also guards `stations.front()` and the division by the path's length below: two stations or
    // more are never at zero distance.
    if (stations.empty() || section.size() < 2)
        return geometry;

    std::vector<Outline::Corner> corners = Outline::Shade(section, !ribbon);
    if (tube) {
        corners.clear();
        // The first point comes twice, with `along` at 0 and at 1, so the texture runs once around
        // without jumping back. Eight sides make nine corners.
        for (size_t i = 0; i <= section.size(); ++i) {
            const Vec2& point = section[i % section.size()];
            corners.push_back({point, point / radius, static_cast<float>(i) / static_cast<float>(section.size())});
        }
    }

    const auto turn = [](const Station& at, Vec2 v) { return at.right * v.x + glm::cross(at.forward, at.right) * v.y; };
    const auto place = [&](const Station& at, Vec2 point) {
        return at.position + turn(at, point) * Lerp(1.0f, taper, at.distance / stations.back().distance);
    };
    // Stripes are marked by an alpha of 0, and painted with the rest of the shape.
    bool striped = false;
    const auto addRing = [&](const Station& at) {
        const auto first = static_cast<uint32_t>(geometry.vertices.size());
        for (const Outline::Corner& corner : corners)
            geometry.AddVertex({place(at, corner.position),
                                turn(at, corner.normal),
                                {1 - corner.along, -at.distance},
                                Color{}.WithAlpha(striped ? 0 : 1)});
        return first;
    };

    uint32_t ring = addRing(stations.front());
    const auto extend = [&](const Station& to) {
        const uint32_t next = addRing(to);
        geometry.AddBand(std::exchange(ring, next), next, corners.size());
    };
    // Infinity keeps the loop below from ever finding a border.
    float change = stripe > 0 && !detail.shadow ? stripe : std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < stations.size(); ++i) {
        // With a stripe of 1 and stations at 0 and 2.5, borders fall at 1 and 2. Each border gets
        // two rings in one place, one with the old alpha and one with the new, so the mark never
        // blends across a band.
        for (; change < stations[i].distance; change += stripe) {
            const Station border = Between(stations[i - 1], stations[i], change);
            extend(border);
            striped = !striped;
            ring = addRing(border);
        }
        extend(stations[i]);
    }

    if (closed || ribbon)
        return geometry;
    const std::vector<uint32_t> fill = Outline::Fill(section);
    // Caps have vertices of their own because their normals point along the path, backward at the
    // start and forward at the end.
    for (const auto& [end, side] : {std::pair(stations.front(), -1.0f), std::pair(stations.back(), 1.0f)}) {
        const auto first = static_cast<uint32_t>(geometry.vertices.size());
        for (const Vec2& point : section)
            geometry.AddVertex({place(end, point), end.forward * side});
        geometry.AddTriangles(first, fill);
    }
    return geometry;
}

} // namespace Velkor::Shapes
