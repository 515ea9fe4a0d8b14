/*
 * Measures gaps between turned segments, boxes and half-spaces, at rest and along one step, and
 * finds nearest points on them and on triangles. `Closing` bounds how much a gap can shrink within
 * the step, and `MeetInPassing` uses that bound with `Separation` to walk back through it in few
 * strides. `GapProbe` and `BoundGap` answer the ball and capsule cases more cheaply and give
 * nothing for the rest, which are left to `Separation`. Rotations must be unit quaternions, as
 * their conjugates serve as inverses.
 */
#include "Engine/Physics/Volume.h"

namespace Velkor {

namespace {

constexpr float Nothing = 1e-4f;
constexpr float WorldReach = 1e6f;
/// A graze shorter than this may go unnoticed.
constexpr float SweepResolution = 0.02f;
constexpr int MostSweepProbes = 256;

/// From the segment `center` ± `half` to a box around the origin.
float SegmentToBox(Vec3 center, Vec3 half, Vec3 halfSize) {
    const auto gap = [&](float t) {
        const Vec3 point = center + half * t;
        return point - glm::clamp(point, -halfSize, halfSize);
    };
    // Half the derivative of the squared distance by t. Below zero the nearest point lies further
    // on, above zero further back.
    const auto slope = [&](float t) { return glm::dot(gap(t), half); };

    float low = -1, lowSlope = slope(low);
    if (lowSlope >= 0)
        return glm::length(gap(low));
    float high = 1, highSlope = slope(high);
    if (highSlope <= 0)
        return glm::length(gap(high));

    // The slope of the squared distance only rises, and bends only where the segment crosses the plane of a face.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float face : {-halfSize[axis], halfSize[axis]}) {
            // A segment that runs parallel to the face divides by 0 and gives infinity or NaN; the
            // test below is written so that both are skipped.
            const float t = (face - center[axis]) / half[axis];
            if (!(t > low && t < high))
                continue;
            const float here = slope(t);
            (here < 0 ? low : high) = t;
            (here < 0 ? lowSlope : highSlope) = here;
        }
    }
    // No bend is left between the two, so the slope is a straight line there and its zero is found
    // directly: -1 at 0 and 3 at 1 give 0.25. `lowSlope` is below zero and `highSlope` is not, so
    // the divisor is never 0.
    return glm::length(gap(low + (high - low) * lowSlope / (lowSlope - highSlope)));
}

/// How far a core reaches from its centre along a unit direction.
float Reach(const glm::mat3& axes, Vec3 halfSize, Vec3 direction) {
    return glm::dot(glm::abs(direction * axes), halfSize);
}

float BoxToBox(const Volume& a, const Volume& b) {
    const glm::mat3 aAxes(a.rotation), bAxes(b.rotation);
    float widest = -WorldReach;
    const auto tryAxis = [&](Vec3 axis) {
        const float length = glm::length(axis);
        // Parallel edges have no usable cross product, and the face axes already cover that case.
        if (length < 1e-3f)
            return;
        axis /= length;
        widest = std::max(widest, std::abs(glm::dot(b.center - a.center, axis)) - Reach(aAxes, a.halfSize, axis) -
                                      Reach(bAxes, b.halfSize, axis));
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(aAxes[i]);
        tryAxis(bAxes[i]);
        for (int j = 0; j < 3; ++j)
            tryAxis(glm::cross(aAxes[i], bAxes[j]));
    }
    // The widest gap along any axis, negative when all overlap. Cubes of half size 1 with centres
    // (3, 4, 0) apart give 2, though the true gap is about 2.24.
    return widest;
}

} // namespace

bool Volume::IsCollapsed() const {
    // Negated so that a NaN size counts as collapsed too.
    return core != Core::HalfSpace && !(radius + halfSize.x + halfSize.y + halfSize.z > Nothing);
}

Bounds Volume::Enclosure() const {
    if (core == Core::HalfSpace)
        return {Vec3(-WorldReach), Vec3(WorldReach)};
    const glm::mat3 axes(rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

Vec3 Volume::NearestOnCore(Vec3 point) const {
    if (core == Core::HalfSpace) {
        const Vec3 up = rotation * Axis::Up;
        return point - up * std::max(glm::dot(point - center, up), 0.0f);
    }
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
}

float Separation(const Volume& a, const Volume& b) {
    using enum Volume::Core;
    if (a.core > b.core)
        return Separation(b, a);
    if (a.core == HalfSpace)
        return WorldReach;
    if (b.core == HalfSpace) {
        const Vec3 up = b.rotation * Axis::Up;
        return glm::dot(a.center - b.center, up) - Reach(glm::mat3(a.rotation), a.halfSize, up) - a.radius;
    }
    if (a.core == Box)
        return BoxToBox(a, b);
    // In the frame of `b` its core is a box around the origin. A segment fits as well, as a box
    // without width in x and z.
    const Quat intoB = glm::conjugate(b.rotation);
    return SegmentToBox(intoB * (a.center - b.center), intoB * (a.rotation * a.halfSize), b.halfSize) - a.radius -
           b.radius;
}

Volume Sweep::At(float t) const {
    // A quaternion and its negative are the same rotation; the nearer sign blends the short way
    // round and keeps the sum away from zero length.
    const Quat sameWayRound = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
    return {to.core, Lerp(from.center, to.center, t), glm::normalize(from.rotation * (1 - t) + sameWayRound * t),
            Lerp(from.halfSize, to.halfSize, t), Lerp(from.radius, to.radius, t)};
}

float Sweep::Swing() const {
    // No less than the angle turned, for any turn up to a half.
    const float cosine = glm::dot(from.rotation, to.rotation);
    // `cosine` belongs to half the angle, so the root is the sine of that half. A quarter turn,
    // about 1.57, gives 2.22. The max keeps a cosine that rounding pushed past 1 from giving NaN.
    const float turn = Pi * std::sqrt(std::max(1 - cosine * cosine, 0.0f));
    return turn * glm::length(to.halfSize) + glm::distance(from.halfSize, to.halfSize) +
           std::abs(from.radius - to.radius);
}

Bounds Sweep::Enclosure(float swing) const {
    const Bounds end = to.Enclosure();
    const Vec3 back = from.center - to.center;
    return end.Joined({end.min + back, end.max + back}).Grown(swing);
}

float Closing(const Sweep& a, const Sweep& b) {
    // Only relative travel counts: two that move alike close in by their swings alone.
    return glm::distance(a.to.center - a.from.center, b.to.center - b.from.center) + a.Swing() + b.Swing();
}

std::optional<GapBounds> BoundGap(const Volume& a, const Volume& b) {
    return BoundGap(GapProbe(a), GapProbe(b));
}

// Keeps a pointer, so the volume must outlive the probe.
GapProbe::GapProbe(const Volume& volume) : volume(&volume) {
    const Quat& q = volume.rotation;
    along = Vec3(2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)) *
            volume.halfSize.y;
    lengthSquared = glm::dot(along, along);
    isBall = volume.core == Volume::Core::Segment && volume.halfSize.y == 0;
}

std::optional<GapBounds> BoundGap(const GapProbe& a, const GapProbe& b) {
    // A ball against a capsule or another ball, such as a walker among the lane's markers: the nearest point of the
    // segment to the ball's centre is found directly, with no search.
    const bool isBallSecond = b.isBall;
    if (!isBallSecond && !a.isBall)
        return {};
    const GapProbe& probe = isBallSecond ? a : b;
    const Volume &segment = *probe.volume, &ball = *(isBallSecond ? b : a).volume;
    if (segment.core != Volume::Core::Segment)
        return {};
    const Vec3 along = probe.along;
    const float length = probe.lengthSquared;
    // `length` is already squared, and is 0 between two balls, where dividing would fail. With
    // `along` (0, 2, 0) and the ball (3, 1, 0) away, t is 2 / 4 = 0.5.
    const float t = length > 0 ? std::clamp(glm::dot(ball.center - segment.center, along) / length, -1.0f, 1.0f) : 0;
    const float gap = glm::distance(segment.center + along * t, ball.center) - segment.radius - ball.radius;
    // Far more than the rounding of either measure, at any distance from the origin.
    const Vec3 reach = glm::max(glm::abs(segment.center), glm::abs(ball.center));
    const float margin = 1e-4f * (1 + reach.x + reach.y + reach.z + segment.halfSize.y + segment.radius + ball.radius);
    return GapBounds{gap - margin, gap + margin};
}

bool MeetInPassing(const Sweep& a, const Sweep& b, float finalGap) {
    const float closing = Closing(a, b);
    if (finalGap >= closing)
        return false;

    // Walks back through the step, each time by as much as the gap proves to be safe.
    const float shortestStride = std::max(SweepResolution, closing / MostSweepProbes);
    float t = 1, gap = finalGap;
    // The gap shrinks by at most `closing` over the whole step, so gap / closing is a share of it
    // without contact: 0.5 of 2 moves t from 1 to 0.75.
    while ((t -= std::max(gap, shortestStride) / closing) > 0) {
        gap = Separation(a.At(t), b.At(t));
        // If the two touched at the start as well, their contact did not begin within this step.
        if (gap <= 0)
            return Separation(a.from, b.from) > 0;
    }
    return false;
}

Vec3 NearestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
    return Lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a));
}

Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // Strict, so a triangle without area, whose normal is zero, falls through to its edges and is
    // not divided by zero.
    const auto isWithin = [&](Vec3 from, Vec3 to) { return glm::dot(glm::cross(to - from, point - from), normal) > 0; };
    if (isWithin(a, b) && isWithin(b, c) && isWithin(c, a))
        return point - normal * (glm::dot(point - a, normal) / glm::dot(normal, normal));
    // The first of the nearest, each distance found once.
    const std::array near{NearestOnSegment(point, a, b), NearestOnSegment(point, b, c), NearestOnSegment(point, c, a)};
    const std::array distance{glm::distance(near[0], point), glm::distance(near[1], point),
                              glm::distance(near[2], point)};
    size_t nearest = 0;
    for (size_t i = 1; i < near.size(); ++i)
        if (distance[i] < distance[nearest])
            nearest = i;
    return near[nearest];
}

} // namespace Velkor
