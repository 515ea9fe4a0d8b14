#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Render/Geometry.h"

// Every form is centred on its origin unless points of its own say otherwise.
namespace Velkor::Shapes {

struct Box {
    Vec3 size{1};
    /// The radius of its edges.
    float round = 0;
    FIELDS(size, round)

    Geometry Build(Fineness detail) const;
};

struct Ball {
    float radius = 0.5f;
    /// A dome, open underneath.
    bool half = false;
    /// Around the equator; 0 follows the size on screen.
    int sides = 0;
    FIELDS(radius, half, sides)

    Geometry Build(Fineness detail) const;
};

/// Upright in the xy plane, and seen from both sides.
struct Quad {
    Vec2 size{1};
    FIELDS(size)

    Geometry Build(Fineness detail) const;
};

/// Level, and seen from above.
struct Plane {
    Vec2 size{1};
    FIELDS(size)

    Geometry Build(Fineness detail) const;
};

} // namespace Velkor::Shapes
