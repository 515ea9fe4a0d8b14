#pragma once

#include "Engine/Core/Bounds.h"

namespace Velkor {

/// The space that a convex collider takes up in the world: a core, padded all round by `radius`.
struct Volume {
    enum class Core : uint8_t {
        Segment,   ///< Along the local y axis: a capsule, or a sphere when it has no length.
        Box,       ///< Never padded.
        HalfSpace, ///< Everything below the local xz plane.
    };

    Core core = Core::Segment;
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    /// Scaled to nothing. Such a volume touches nothing.
    bool IsCollapsed() const;
    Bounds Enclosure() const;
    /// The point of the core that is nearest to `point`.
    Vec3 NearestOnCore(Vec3 point) const;

    bool operator==(const Volume&) const = default;
};

/// Zero or less when the two touch; otherwise at most the gap between them.
float Separation(const Volume& a, const Volume& b);

/// A volume's way through one physics step.
struct Sweep {
    Volume from, to;

    Volume At(float t) const;
    /// How far the surface can get by turning and growing, the centre's travel aside.
    float Swing() const;
    Bounds Enclosure() const { return Enclosure(Swing()); }
    /// For one whose `Swing` is known.
    Bounds Enclosure(float swing) const;
};

/// Whether two volumes that are apart at both ends of a step, by `finalGap` at the last, meet on the way.
bool MeetInPassing(const Sweep& a, const Sweep& b, float finalGap);
/// How much nearer two volumes can come to each other within the step than they are at its end. No pair whose final
/// gap is at least this meets in passing.
float Closing(const Sweep& a, const Sweep& b);

/// What `Separation` would give, to within rounding: at least `low`, at most `high`, found at a fraction of its cost.
/// Only for a ball and a ball or a capsule; most pairs of a crowd are such, and are either well inside or well apart.
struct GapBounds {
    float low, high;
};
std::optional<GapBounds> BoundGap(const Volume& a, const Volume& b);

/// A volume with what `BoundGap` needs of it worked out once, for one that is measured against many.
struct GapProbe {
    explicit GapProbe(const Volume& volume);

    const Volume* volume;
    /// Half its core, were it a segment: its rotation's y axis, scaled. And that half's length, squared.
    Vec3 along;
    float lengthSquared;
    bool isBall;
};
std::optional<GapBounds> BoundGap(const GapProbe& a, const GapProbe& b);

Vec3 NearestOnSegment(Vec3 point, Vec3 a, Vec3 b);
Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

} // namespace Velkor
