#pragma once

#include "Engine/Path/BezierPath.h"

namespace Velkor {

/// What a distance beyond either end of a path means.
enum class EndOfPath { Loop, Reverse, Stop };

/// A Bezier path cut into short straights, so that it can be read by distance.
class VertexPath {
public:
    struct Vertex {
        Vec3 point;
        Vec3 direction = Axis::Forward;
        /// Points to the right of one who walks the path.
        Vec3 normal = Axis::Right;
        float distance = 0;
    };

    VertexPath() = default;
    /// Puts a vertex wherever the path has turned by `maxAngleError` degrees and gone `minVertexSpacing`.
    explicit VertexPath(const BezierPath& path, const Mat4& transform = Mat4(1), float maxAngleError = 1,
                        float minVertexSpacing = 0.01f);

    float Length() const { return _vertices.empty() ? 0 : _vertices.back().distance; }
    /// Few on straights, many in bends.
    std::span<const Vertex> Vertices() const { return _vertices; }

    Vertex At(float distance, EndOfPath end = EndOfPath::Stop) const;
    Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Stop) const { return At(distance, end).point; }
    Vec3 DirectionAt(float distance, EndOfPath end = EndOfPath::Stop) const { return At(distance, end).direction; }
    Vec3 NormalAt(float distance, EndOfPath end = EndOfPath::Stop) const { return At(distance, end).normal; }
    /// Looks along the path, with the normal as up.
    Quat RotationAt(float distance, EndOfPath end = EndOfPath::Stop) const;
    /// `time` goes from 0 at the start to 1 at the end.
    Vec3 PointAtTime(float time, EndOfPath end = EndOfPath::Stop) const { return PointAt(time * Length(), end); }

    /// The distance along the path at which it comes nearest to `point`.
    float ClosestDistanceAlong(Vec3 point) const;
    Vec3 ClosestPoint(Vec3 point) const { return PointAt(ClosestDistanceAlong(point)); }

private:
    void Add(Vec3 point, Vec3 direction, Vec3 up);
    float Wrapped(float distance, EndOfPath end) const;

    std::vector<Vertex> _vertices;
};

} // namespace Velkor
