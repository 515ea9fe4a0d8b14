/*
 * Turns a path into evenly spaced points on the ground and answers questions about them, such as
 * distance, containment and direction. Along builds a line; the other methods are const, and those
 * that change a shape return new lines. DirectionAt underlies RightAt, and so Shifted, which makes
 * the order of the points decide which side is right.
 */
#include "Game/Gameplay/LevelSystem/Scenery/Polyline.h"

#include "Engine/Path/VertexPath.h"

namespace Velkor {

Polyline Polyline::Along(const VertexPath& path, float step, bool isClosed) {
    Polyline line{.isClosed = isClosed};
    const int steps = std::max(RoundToInt(path.Length() / std::max(step, 0.02f)), isClosed ? 3 : 1);
    // An open line gets one point more than it has steps, to reach the path's end; a closed one
    // does not repeat its start. A length of 3.6 in steps of 0.36 gives 11 points or 10.
    for (int i = 0; i < steps + !isClosed; ++i)
        line.points.push_back(OnGround(path.PointAtTime(static_cast<float>(i) / static_cast<float>(steps))));

    float area = 0;
    // Sums twice the signed area, positive when clockwise: the square (0,0), (0,1), (1,1), (1,0)
    // gives 2.
    for (Vec2 last = line.points.back(); const Vec2& point : line.points)
        area += glm::dot(point, RightOf(std::exchange(last, point)));
    if (isClosed && area < 0)
        std::ranges::reverse(line.points);
    return line;
}

float Polyline::DistanceTo(Vec2 point) const {
    // The steps are short enough for the nearest point to do.
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2& own : points) {
        const float x = own.x - point.x, z = own.y - point.y;
        nearest = std::min(nearest, x * x + z * z);
    }
    return std::sqrt(nearest);
}

bool Polyline::Encloses(Vec2 point) const {
    bool isInside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 &a = points[i], &b = points[j];
        // Counts the edges that a ray toward +x crosses; an odd count is inside. An edge whose
        // ends share one z fails the first test, so the divisor is never 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            isInside = !isInside;
    }
    return isInside;
}

Vec2 Polyline::DirectionAt(size_t index) const {
    const size_t count = points.size();
    // Adding count before subtracting keeps the unsigned index from wrapping below 0. An open
    // line's ends use the one neighbour they have.
    const size_t before = isClosed ? (index + count - 1) % count : index - (index > 0);
    const size_t after = isClosed ? (index + 1) % count : std::min(index + 1, count - 1);
    return OnGround(Normalized(Raised(points[after] - points[before], 0)));
}

Polyline Polyline::Shifted(float side) const {
    Polyline shifted = *this;
    for (size_t i = 0; i < points.size(); ++i)
        shifted.points[i] += RightAt(i) * side;
    return shifted;
}

Rect Polyline::Extent() const {
    Rect extent{points.front(), points.front()};
    for (const Vec2& point : points)
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    return extent;
}

std::vector<Polyline> Polyline::Stretches(const std::function<bool(Vec2)>& keeps) const {
    // Only a line that passes whole keeps isClosed; the pieces of a cut one are open.
    if (std::ranges::all_of(points, keeps))
        return {*this};
    std::vector<Polyline> stretches(1);
    for (const Vec2& point : points) {
        if (keeps(point))
            stretches.back().points.push_back(point);
        else if (!stretches.back().points.empty())
            stretches.emplace_back();
    }
    std::erase_if(stretches, [](const Polyline& stretch) { return stretch.points.size() < 2; });
    return stretches;
}

std::vector<Vec3> Polyline::AtHeight(float y) const {
    std::vector<Vec3> raised;
    raised.reserve(points.size());
    for (const Vec2& point : points)
        raised.push_back(Raised(point, y));
    return raised;
}

} // namespace Velkor
