#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Render/Geometry.h"

namespace Velkor::Shapes {

/// What the forms that are turned about the y axis share.
struct Turned {
    /// 0 follows the size on screen.
    int sides = 0;
    /// Less than 360 leaves a slice, centred on +z.
    float arc = 360;
    FIELDS(sides, arc)
};

struct Lathe : Turned {
    /// Each is a radius and a height.
    std::vector<Vec2> points;
    float round = 0;
    bool smooth = false, closed = false;
    FIELDS_WITH_BASE(Turned, points, round, smooth, closed)

    Geometry Build(Fineness detail) const;
};

struct Cylinder : Turned {
    float radius = 0.5f, height = 1, round = 0;
    /// The radius at the top, when it differs.
    std::optional<float> top;
    /// The radius of a bore through it.
    float hole = 0;
    FIELDS_WITH_BASE(Turned, radius, height, round, top, hole)

    Geometry Build(Fineness detail) const;
};

struct Cone : Turned {
    float radius = 0.5f, height = 1, round = 0, top = 0;
    FIELDS_WITH_BASE(Turned, radius, height, round, top)

    Geometry Build(Fineness detail) const;
};

struct Capsule : Turned {
    /// The height is from tip to tip.
    float radius = 0.25f, height = 1;
    FIELDS_WITH_BASE(Turned, radius, height)

    Geometry Build(Fineness detail) const;
};

struct Torus : Turned {
    /// The radius is to the middle of the tube.
    float radius = 0.5f, thickness = 0.2f;
    FIELDS_WITH_BASE(Turned, radius, thickness)

    Geometry Build(Fineness detail) const;
};

/// Level, and seen from above.
struct Disc : Turned {
    float radius = 0.5f, hole = 0;
    FIELDS_WITH_BASE(Turned, radius, hole)

    Geometry Build(Fineness detail) const;
};

} // namespace Velkor::Shapes
