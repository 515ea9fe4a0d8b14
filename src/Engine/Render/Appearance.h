#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

class Picture;

enum class Blend { Opaque, Transparent, Additive };

/// The side of a material that splits draws when it differs.
struct DrawPass {
    const Picture* texture = nullptr;
    Blend blend = Blend::Opaque;
    /// Among things that blend, a higher order is drawn later.
    int order = 0;
    bool lit = true, receiveShadows = true, fog = true, depthTest = true, doubleSided = false;

    bool operator==(const DrawPass&) const = default;
};

/// The side of a material that each copy of a mesh may have to itself at no cost.
struct Appearance {
    /// Multiplies the colours of the shapes.
    Color color;
    float alpha = 1;
    /// Covers the lit colour by `tintIntensity`: the flash of a hit.
    Color tintColor;
    float tintIntensity = 0;
    /// Added to the lit colour.
    Color emission{0, 0, 0};
    Vec2 tiling{1}, offset;
    /// At 1 the mesh bulges like a pillow.
    float inflation = 0;
    /// A sweep through the mesh's bounds along an axis (0 x, 1 y, 2 z; none below 0): a point a share t of the way
    /// along keeps offset − scale × t of its alpha, between 0 and 1. Both at 0 hide the mesh; growing them together
    /// raises it from the low end.
    int gradientAxis = -1;
    float gradientScale = 0, gradientOffset = 0;
};

} // namespace Velkor
