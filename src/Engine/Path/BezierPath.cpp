/*
 * Builds and edits chains of cubic curves in one flat array of points. A path comes either from
 * anchors, whose controls are worked out from their neighbours, or from corners, which become
 * straights and arcs with finished controls. The number of points alone tells how many curves
 * there are, so whatever extends a path adds three points per curve.
 */
#include "Engine/Path/BezierPath.h"

namespace Velkor {

namespace {

constexpr float SamePoint = 1e-4f;
/// A cubic of up to this many degrees strays from the circle by a few millionths of its radius.
constexpr float WidestArcPiece = 45;
/// A corner that doubles back has no plane to turn in, and stays sharp.
constexpr float SharpestTurn = 179;

} // namespace

BezierPath::BezierPath(std::span<const Vec3> anchors, bool isClosed, PathSpace space)
    : _isClosed(isClosed), _space(space) {
    if (anchors.size() < 2)
        return;
    // Four anchors take 10 points when open and 12 when closed, the last two being the controls
    // back to the start.
    _points.resize(anchors.size() * 3 - (isClosed ? 0 : 2));
    for (size_t i = 0; i < anchors.size(); ++i)
        _points[i * 3] = Flattened(anchors[i]);
    PlaceControls();
}

BezierPath BezierPath::Rounded(std::span<const Vec3> corners, float radius, bool isClosed, PathSpace space) {
    BezierPath path({}, isClosed, space);
    path._mode = ControlMode::Free;

    std::vector<Vec3> points;
    for (const Vec3& corner : corners)
        if (points.empty() || glm::distance(points.back(), path.Flattened(corner)) > SamePoint)
            points.push_back(path.Flattened(corner));
    // A repeated first corner would leave a closing side without length or direction.
    if (isClosed && points.size() > 1 && glm::distance(points.back(), points.front()) <= SamePoint)
        points.pop_back();
    const int count = static_cast<int>(points.size());
    if (count < 2)
        return path;

    const auto side = [&](int i) { return points[(i + 1) % count] - points[i % count]; };
    // How much of each of its sides the arc at a corner takes, per unit of radius.
    const auto cut = [&](int i) {
        if (!isClosed && (i % count == 0 || i % count == count - 1))
            return 0.0f;
        // A right angle gives tan 45° = 1, so an arc of radius 2 starts 2 before its corner.
        const float turn = AngleBetween(side(i + count - 1), side(i));
        return turn < SharpestTurn ? std::tan(glm::radians(turn) / 2) : 0;
    };
    const auto fittingRadius = [&](int i) {
        if (cut(i) < SamePoint)
            return 0.0f;
        // Two arcs share a side: one of length 3 between two right angles has room for a radius of
        // 3 / (1 + 1) = 1.5.
        const auto room = [&](int s) { return glm::length(side(s)) / (cut(s) + cut(s + 1)); };
        return std::max(std::min({radius, room(i + count - 1), room(i)}), 0.0f);
    };

    path._points.push_back(points[0] + Normalized(side(0)) * cut(0) * fittingRadius(0));
    // A closed path comes round to corner 0 once more, and ends where it started.
    for (int i = 1; i < count + isClosed; ++i) {
        const Vec3 heading = Normalized(side(i - 1));
        const float arcRadius = fittingRadius(i);
        path.AddLine(points[i % count] - heading * cut(i) * arcRadius);
        if (arcRadius > 0)
            path.AddArc(heading, Normalized(side(i)), arcRadius);
    }
    // That last anchor repeats the first, which Segment reaches by wrapping its index.
    if (isClosed)
        path._points.pop_back();
    return path;
}

std::array<Vec3, 4> BezierPath::Segment(int index) const {
    const size_t first = index * 3;
    return {_points[first], _points[first + 1], _points[first + 2], _points[(first + 3) % _points.size()]};
}

void BezierPath::SetMode(ControlMode mode) {
    _mode = mode;
    if (mode == ControlMode::Automatic)
        PlaceControls();
}

void BezierPath::SetPoint(int index, Vec3 position) {
    // An index out of range throws. In automatic mode a control set here is overwritten at once.
    _points.at(index) = Flattened(position);
    if (_mode == ControlMode::Automatic)
        PlaceControls();
}

Vec3 BezierPath::Flattened(Vec3 point) const {
    return {point.x, _space == PathSpace::Xz ? 0 : point.y, _space == PathSpace::Xy ? 0 : point.z};
}

void BezierPath::PlaceControls() {
    const int count = AnchorCount();
    const auto anchor = [&](int i) {
        return _points[(_isClosed ? (i + count) % count : glm::clamp(i, 0, count - 1)) * 3];
    };
    // Halves the turn at an anchor; at an open end there is only one neighbour to head for.
    const auto tangent = [&](int i) {
        return Normalized(Normalized(anchor(i) - anchor(i - 1)) + Normalized(anchor(i + 1) - anchor(i)));
    };
    for (int i = 0; i < SegmentCount(); ++i) {
        const float reach = glm::distance(anchor(i), anchor(i + 1)) / 3;
        // From (0, 0) to (3, 0), with (3, 3) next, reach is 1 and the tangent at (3, 0) is (0.71,
        // 0.71), so the control before it lands on (2.29, -0.71).
        _points[i * 3 + 1] = anchor(i) + tangent(i) * reach;
        _points[i * 3 + 2] = anchor(i + 1) - tangent(i + 1) * reach;
    }
}

void BezierPath::AddLine(Vec3 to) {
    const Vec3 from = _points.back();
    if (glm::distance(from, to) > SamePoint)
        _points.insert(_points.end(), {Lerp(from, to, 1 / 3.0f), Lerp(from, to, 2 / 3.0f), to});
}

void BezierPath::AddArc(Vec3 heading, Vec3 newHeading, float radius) {
    const float turn = AngleBetween(heading, newHeading);
    const int pieces = std::max(CeilToInt(turn / WidestArcPiece), 1);
    const float angle = glm::radians(turn) / pieces;
    // The usual control length for a circular arc: a piece of 45 degrees with radius 2 gets 2 * 4
    // / 3 * tan(11.25°) = 0.53.
    const float reach = radius * 4 / 3 * std::tan(angle / 4);
    // The part of the new heading at right angles to the old one points at the centre; a half turn
    // would leave nothing of it.
    const Vec3 inward = Normalized(newHeading - heading * glm::dot(heading, newHeading));
    const Vec3 center = _points.back() + inward * radius;

    const auto pointAt = [&](float a) { return center + (heading * std::sin(a) - inward * std::cos(a)) * radius; };
    const auto tangentAt = [&](float a) { return heading * std::cos(a) + inward * std::sin(a); };
    for (int i = 0; i < pieces; ++i) {
        const float from = angle * i, to = angle * (i + 1);
        _points.insert(_points.end(),
                       {pointAt(from) + tangentAt(from) * reach, pointAt(to) - tangentAt(to) * reach, pointAt(to)});
    }
}

} // namespace Velkor
