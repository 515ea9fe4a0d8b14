/*
 * Samples each curve of a path densely, keeps the points where the direction has turned enough,
 * and answers questions over the straights between them. Distances are summed along these
 * straights, start at 0 and never fall, and the search by distance rests on that order. A lookup
 * first brings its distance into the path's length, then blends the two vertices around it.
 */
#include "Engine/Path/VertexPath.h"

namespace Velkor {

namespace {

using Cubic = std::array<Vec3, 4>;

constexpr float ProbesPerUnit = 50;
constexpr int FewestProbes = 32, MostProbes = 1024;

Vec3 PointOn(const Cubic& c, float t) {
    const float u = 1 - t;
    return c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) + c[3] * (t * t * t);
}

Vec3 DirectionOn(const Cubic& c, float t) {
    // A control that lies on its anchor leaves no tangent at the very end.
    t = glm::clamp(t, 1e-4f, 1 - 1e-4f);
    const float u = 1 - t;
    return Normalized((c[1] - c[0]) * (u * u) + (c[2] - c[1]) * (2 * u * t) + (c[3] - c[2]) * (t * t));
}

} // namespace

VertexPath::VertexPath(const BezierPath& path, const Mat4& transform, float maxAngleError, float minVertexSpacing) {
    const Vec3 up = Normalized(glm::mat3(transform) * (path.Space() == PathSpace::Xy ? -Axis::Forward : Axis::Up));
    const float straightEnough = std::cos(glm::radians(maxAngleError));

    for (int segment = 0; segment < path.SegmentCount(); ++segment) {
        Cubic cubic = path.Segment(segment);
        for (Vec3& point : cubic)
            point = transform * Vec4(point, 1);
        // The curve is never longer than its control polygon, so this serves to choose the number
        // of probes: 2 units give 100, and 0.1 units the least, 32. It is 0 when all four points
        // coincide, which leaves no direction.
        const float hull =
            glm::distance(cubic[0], cubic[1]) + glm::distance(cubic[1], cubic[2]) + glm::distance(cubic[2], cubic[3]);
        if (!std::isfinite(hull) || hull <= 0)
            continue;

        // A sharp corner has two vertices in one place, one for each direction.
        const Vec3 opening = DirectionOn(cubic, 0);
        if (_vertices.empty() || glm::dot(opening, _vertices.back().direction) < straightEnough)
            Add(cubic[0], opening, up);
        const int probes = glm::clamp(CeilToInt(hull * ProbesPerUnit), FewestProbes, MostProbes);
        for (int i = 1; i < probes; ++i) {
            const float t = static_cast<float>(i) / probes;
            const Vec3 point = PointOn(cubic, t), direction = DirectionOn(cubic, t);
            // The turn is measured from the last vertex kept, not the last probe, so a slow bend
            // adds up until it counts.
            if (glm::dot(direction, _vertices.back().direction) < straightEnough &&
                glm::distance(point, _vertices.back().point) >= minVertexSpacing)
                Add(point, direction, up);
        }
        // Kept however little the path has turned, as the length ends here.
        Add(cubic[3], DirectionOn(cubic, 1), up);
    }
}

VertexPath::Vertex VertexPath::At(float distance, EndOfPath end) const {
    if (_vertices.empty())
        return {};
    distance = Wrapped(distance, end);
    // The first vertex beyond the distance. Vertices in one place are passed together, so `a` and
    // `b` never have equal distances, and the first vertex, at 0, is never beyond, so `next[-1]`
    // exists.
    const auto next = std::ranges::upper_bound(_vertices, distance, {}, &Vertex::distance);
    if (next == _vertices.end())
        return _vertices.back();
    const Vertex &a = next[-1], &b = *next;
    const float t = InverseLerp(a.distance, b.distance, distance);
    return {Lerp(a.point, b.point, t), Normalized(Lerp(a.direction, b.direction, t)),
            Normalized(Lerp(a.normal, b.normal, t)), distance};
}

Quat VertexPath::RotationAt(float distance, EndOfPath end) const {
    const Vertex vertex = At(distance, end);
    return LookRotation(vertex.direction, vertex.normal);
}

float VertexPath::ClosestDistanceAlong(Vec3 point) const {
    float best = 0, nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < _vertices.size(); ++i) {
        const Vertex &a = _vertices[i - 1], &b = _vertices[i];
        const Vec3 side = b.point - a.point;
        // From (0, 0) to (4, 0), with the point at (1, 2), t is 4 / 16 = 0.25.
        const float t = Clamp01(glm::dot(point - a.point, side) / glm::dot(side, side));
        const Vec3 gap = a.point + side * t - point;
        if (glm::dot(gap, gap) < nearest) {
            nearest = glm::dot(gap, gap);
            best = Lerp(a.distance, b.distance, t);
        }
    }
    return best;
}

void VertexPath::Add(Vec3 point, Vec3 direction, Vec3 up) {
    const Vertex last = _vertices.empty() ? Vertex{.point = point} : _vertices.back();
    // Where the path runs straight up it has no right hand of its own, and keeps the one it came with.
    const Vec3 right = glm::cross(up, direction);
    // Of two unit vectors this is the sine of the angle between them, so less than about 0.06
    // degrees counts as vertical.
    const Vec3 normal = glm::length(right) > 1e-3f ? Normalized(right) : last.normal;
    _vertices.push_back({point, direction, normal, last.distance + glm::distance(last.point, point)});
}

float VertexPath::Wrapped(float distance, EndOfPath end) const {
    const float length = Length();
    // With a length of 10, Loop takes 12 to 2 and -1 to 9, while Reverse takes 13 to 7 and -3 to
    // 3.
    if (end == EndOfPath::Loop)
        distance = glm::mod(distance, length);
    else if (end == EndOfPath::Reverse)
        distance = length - std::abs(glm::mod(distance, 2 * length) - length);
    // A NaN, as from a length of 0, fails the comparison and gives 0.
    return distance > 0 ? std::min(distance, length) : 0;
}

} // namespace Velkor
