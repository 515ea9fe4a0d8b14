#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

/// A planar space flattens every point into its plane.
enum class PathSpace { Xyz, Xy, Xz };

enum class ControlMode {
    Automatic, ///< Control points follow the anchors, and keep the curve smooth.
    Free,      ///< Control points stay where they are put.
};

/// A chain of cubic curves. Anchor i is point 3i, with its incoming and outgoing controls on either side; a closed
/// path ends with the two controls of the curve that leads back to the first anchor.
class BezierPath {
public:
    BezierPath() = default;
    /// A smooth path through the anchors. Fewer than two give an empty path.
    explicit BezierPath(std::span<const Vec3> anchors, bool isClosed = false, PathSpace space = PathSpace::Xyz);

    /// Straights between the corners, joined by circular arcs. An arc is tighter where its sides are too short.
    static BezierPath Rounded(std::span<const Vec3> corners, float radius, bool isClosed = false,
                              PathSpace space = PathSpace::Xyz);

    std::span<const Vec3> Points() const { return _points; }
    int AnchorCount() const { return (static_cast<int>(_points.size()) + 2) / 3; }
    int SegmentCount() const { return static_cast<int>(_points.size()) / 3; }
    /// Anchor, control, control, anchor.
    std::array<Vec3, 4> Segment(int index) const;
    bool IsClosed() const { return _isClosed; }
    PathSpace Space() const { return _space; }

    ControlMode Mode() const { return _mode; }
    void SetMode(ControlMode mode);
    void SetPoint(int index, Vec3 position);

    bool operator==(const BezierPath&) const = default;

private:
    Vec3 Flattened(Vec3 point) const;
    void PlaceControls();
    void AddLine(Vec3 to);
    void AddArc(Vec3 heading, Vec3 newHeading, float radius);

    std::vector<Vec3> _points;
    bool _isClosed = false;
    PathSpace _space = PathSpace::Xyz;
    ControlMode _mode = ControlMode::Automatic;
};

} // namespace Velkor
