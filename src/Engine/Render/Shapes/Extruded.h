#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Render/Geometry.h"

namespace Velkor::Shapes {

/// What the forms that give depth along z to an outline in the xy plane share.
struct Extruded {
    float depth = 0.2f;
    /// Softens the edge of both faces; more than half the depth grinds it to a blade.
    float bevel = 0;
    /// The radius of the outline's corners.
    float round = 0;
    FIELDS(depth, bevel, round)
};

struct Extrusion : Extruded {
    std::vector<Vec2> points;
    bool smooth = false;
    FIELDS_WITH_BASE(Extruded, points, smooth)

    Geometry Build(Fineness detail) const;
};

struct Star : Extruded {
    int teeth = 5;
    float radius = 0.5f;
    std::optional<float> inner;
    /// From -1 to 1, leans the teeth into those of a saw.
    float skew = 0;
    FIELDS_WITH_BASE(Extruded, teeth, radius, inner, skew)

    Geometry Build(Fineness detail) const;
};

struct Gear : Extruded {
    int teeth = 8;
    float radius = 0.5f;
    std::optional<float> inner;
    FIELDS_WITH_BASE(Extruded, teeth, radius, inner)

    Geometry Build(Fineness detail) const;
};

} // namespace Velkor::Shapes
