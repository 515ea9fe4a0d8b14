#pragma once

#include "Engine/Render/Shapes/Extruded.h"
#include "Engine/Render/Shapes/Solids.h"
#include "Engine/Render/Shapes/Sweep.h"
#include "Engine/Render/Shapes/Turned.h"

namespace Velkor {

struct XmlNode;

namespace Shapes {

/// Nothing but its children.
struct Group {
    FIELDS()

    Geometry Build(Fineness) const { return {}; }
};

} // namespace Shapes

/// A form with its place, paint and copies, and the shapes that it carries. See docs/models.md.
struct Shape {
    using Form = std::variant<Shapes::Group, Shapes::Box, Shapes::Ball, Shapes::Quad, Shapes::Plane, Shapes::Lathe,
                              Shapes::Cylinder, Shapes::Cone, Shapes::Capsule, Shapes::Torus, Shapes::Disc,
                              Shapes::Extrusion, Shapes::Star, Shapes::Gear, Shapes::Sweep>;

    Form form;
    Vec3 position, rotation, scale{1};

    /// What is not set here is taken from the shape above.
    std::optional<Color> color;
    std::optional<float> gloss, glow;
    /// False keeps the material's main colour off it, as for eyes.
    std::optional<bool> tint;
    /// The colour of every second copy or stripe.
    std::optional<Color> altColor;
    /// The colour that it turns into toward its end along `gradientAxis`.
    std::optional<Color> gradient;
    Vec3 gradientAxis{0, 1, 0};

    bool flat = false, castShadow = true;
    /// Multiplies the number of sides.
    float detail = 1;
    /// How far its points stray, the same way for the same `seed`.
    float rough = 0;
    int seed = 0;

    /// Copies `step` apart, centred on its position.
    int row = 1;
    Vec3 step;
    /// Copies turned about an axis of the shape above.
    int ring = 1;
    Vec3 ringAxis{0, 1, 0};
    float ringArc = 360;
    /// The axes across which it is repeated, such as "x" or "xz".
    std::string mirror;

    std::vector<Shape> children;

    FIELDS(position, rotation, scale, color, gloss, glow, tint, altColor, gradient, gradientAxis, flat, castShadow,
           detail, rough, seed, row, step, ring, ringAxis, ringArc, mirror)

    /// Throws a `DataError` with the file and line.
    static Shape FromXml(const XmlNode& node);

    Geometry Build(Fineness fineness) const;
};

} // namespace Velkor
