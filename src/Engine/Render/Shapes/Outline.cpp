/*
 * Prepares lines in a plane for the builders of solids. Tidy gives a line the direction that the
 * others rely on: Outward takes the right-hand side of an edge as outside, and Fill takes a left
 * turn as convex. Rounding and smoothing then add points, Shade yields normals and lengths, and
 * InwardSteps and Fill serve closed lines. The functions share no state.
 */
#include "Engine/Render/Shapes/Outline.h"

namespace Velkor::Outline {

namespace {

/// Edges that turn by less than about 50 degrees are lit as one curved surface.
constexpr float CreaseCosine = 0.64f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// On a counter-clockwise line the right of an edge is outside: a bottom edge (1, 0) gives (0, -1).
Vec2 Outward(Vec2 edge) {
    return {edge.y, -edge.x};
}

/// Past the ends, a closed line goes around and an open one repeats its end.
template <class Point>
Point At(const std::vector<Point>& points, int index, bool closed) {
    const int count = static_cast<int>(points.size());
    // Adding the count keeps the remainder from being negative: -1 of 4 points gives 3. The list
    // must not be empty.
    return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

// Points on an edge count as inside, but those equal to a corner do not, or a triangle's own
// corners would rule it out.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
           Cross(a - c, p - c) >= 0;
}

} // namespace

Points Circle(float radius, int sides) {
    Points points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back(radius * Vec2(-std::sin(angle), std::cos(angle)));
    }
    return points;
}

Points Tidy(Points points, bool closed) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    // A closed line's last edge is implied, so a repeated first point would make an edge of no
    // length.
    if (closed && points.size() > 1 && same(points.front(), points.back()))
        points.pop_back();
    if (points.empty())
        return points;

    // An open line is a lathe's, and its inside lies toward the axis.
    Points loop = points;
    // Two points on the axis close the loop for measuring. A line from (1, 0) up to (1, 2) then
    // has a positive area and keeps its order.
    if (!closed)
        loop.insert(loop.end(), {{0, points.back().y}, {0, points.front().y}});
    // This sums to twice the signed area, of which just the sign matters.
    float area = 0;
    for (int i = 0; i < std::ssize(loop); ++i)
        area += Cross(loop[i], At(loop, i + 1, true));
    if (area < 0)
        std::ranges::reverse(points);
    return points;
}

Points RoundCorners(const Points& points, bool closed, float radius, Fineness detail) {
    if (!detail.Shows(radius))
        return points;
    Points rounded;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vec2& corner = points[i];
        const Vec2 in = corner - At(points, i - 1, closed), out = At(points, i + 1, closed) - corner;
        // Half an edge is the most a corner may take, so that neighbours cannot overlap: a radius
        // of 0.5 beside an edge of 0.4 reaches 0.2. At an open line's ends one edge is zero, so
        // the reach is too, and the point is kept before anything is normalized.
        const float reach = std::min({radius, glm::length(in) / 2, glm::length(out) / 2});
        const float turn = glm::degrees(std::abs(std::atan2(Cross(in, out), glm::dot(in, out))));
        if (reach <= 0 || turn < 15) {
            rounded.push_back(corner);
            continue;
        }
        // A conic with this weight is a true arc.
        const float weight = std::cos(glm::radians(turn / 2));
        const Vec2 from = corner - glm::normalize(in) * reach, to = corner + glm::normalize(out) * reach;
        // A turn above 95 degrees takes at least two steps, and any turn that gets here at least
        // one, so the division below is sound.
        const int steps = std::max(detail.Steps(reach / 2, turn), CeilToInt(turn / 95));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * weight, c = t * t;
            rounded.push_back((from * a + corner * b + to * c) / (a + b + c));
        }
    }
    // Two corners that each reach the middle of their shared edge both leave a point there, which
    // Tidy merges.
    return Tidy(std::move(rounded), closed);
}

std::vector<Vec3> Smooth(const std::vector<Vec3>& points, bool closed, Fineness detail) {
    std::vector<Vec3> curve;
    // An open line has one span fewer than points. The signed size lets an empty line skip the
    // loop.
    for (int i = 0; i < std::ssize(points) - !closed; ++i) {
        const Vec3& from = points[i];
        const Vec3 to = At(points, i + 1, closed);
        const float length = glm::distance(from, to);
        // Handles in proportion to the span keep a short span beside a long one from looping.
        const Vec3 leave = Normalized(to - At(points, i - 1, closed)) * (length / 3);
        const Vec3 arrive = Normalized(At(points, i + 2, closed) - from) * (length / 3);
        const int steps = detail.Steps(length, AngleBetween(leave, to - from) + AngleBetween(to - from, arrive));
        // A span leaves out its end, where the next one starts; an open line's last point is added
        // after the loop.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
            // A cubic Bezier curve, with its two inner control points at from + leave and to -
            // arrive.
            curve.push_back(s * s * s * from + 3 * s * t * (s * (from + leave) + t * (to - arrive)) + t * t * t * to);
        }
    }
    if (!closed && !points.empty())
        curve.push_back(points.back());
    return curve;
}

Points Smooth(const Points& points, bool closed, Fineness detail) {
    std::vector<Vec3> raised;
    for (const Vec2& point : points)
        raised.emplace_back(point, 0);
    const std::vector<Vec3> curve = Smooth(raised, closed, detail);
    return Points(curve.begin(), curve.end());
}

std::vector<Corner> Shade(const Points& points, bool closed) {
    std::vector<Corner> corners;
    if (points.size() < 2)
        return corners;
    // A closed line runs one index further, back to its first point. A square thus gives 8
    // corners: one at the start, two at each of the next three points, and one at the end.
    const int last = static_cast<int>(points.size()) - !closed;
    float length = 0;
    for (int i = 0; i <= last; ++i) {
        const Vec2 point = At(points, i, closed);
        const Vec2 in = Outward(point - At(points, i - 1, closed)), out = Outward(At(points, i + 1, closed) - point);
        if (i > 0)
            length += glm::length(in);
        // At an open line's end one edge is zero, so both sides are 0, the test holds, and the
        // normal is the other edge's alone.
        if (glm::dot(in, out) >= CreaseCosine * glm::length(in) * glm::length(out)) {
            // The longer edge has more say, so that a flat face stays flat beside its bevel.
            corners.push_back({point, glm::normalize(in + out), length});
            continue;
        }
        if (i > 0)
            corners.push_back({point, glm::normalize(in), length});
        if (i < last)
            corners.push_back({point, glm::normalize(out), length});
    }
    for (Corner& corner : corners)
        corner.along /= length;
    return corners;
}

Points InwardSteps(const Points& points) {
    Points steps;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vec2 in = glm::normalize(Outward(points[i] - At(points, i - 1, true)));
        const Vec2 out = glm::normalize(Outward(At(points, i + 1, true) - points[i]));
        // Dividing by 1 + the cosine makes the move one unit along both normals: normals (0, -1)
        // and (1, 0) give (-1, 1). The floor of 0.15 keeps a spike's step under about 3.7 units.
        steps.push_back(-(in + out) / std::max(1 + glm::dot(in, out), 0.15f));
    }
    return steps;
}

std::vector<uint32_t> Fill(const Points& points) {
    std::vector<uint32_t> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    size_t at = 0;
    // Cuts off one corner at a time until two are left, so n points give n - 2 triangles. The
    // misses count corners refused since the last cut.
    for (size_t misses = 0; left.size() >= 3;) {
        at %= left.size();
        const uint32_t i = left[(at + left.size() - 1) % left.size()], j = left[at], k = left[(at + 1) % left.size()];
        const Vec2 &a = points[i], &b = points[j], &c = points[k];
        const bool ear = Cross(b - a, c - b) >= 0 &&
                         std::ranges::none_of(left, [&](uint32_t other) { return Inside(points[other], a, b, c); });
        // A line that crosses itself may have no ear; any corner goes then, so that the work ends.
        if (ear || ++misses > left.size()) {
            triangles.insert(triangles.end(), {i, j, k});
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            misses = 0;
        }
        // After a cut this passes over the next corner too, which spreads the cuts around instead
        // of fanning them from one point.
        ++at;
    }
    return triangles;
}

} // namespace Velkor::Outline
