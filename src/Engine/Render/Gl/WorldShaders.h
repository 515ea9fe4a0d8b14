#pragma once

#include "Engine/Render/Gl/Program.h"

namespace Velkor::Gl {

/// The programs that draw the world, each compiled when it is first used.
class WorldShaders {
public:
    /// A software rasteriser pays for every branch at every pixel, so each mix of these is a program of its own.
    struct Features {
        bool lit = false, shadowed = false, soft = false, textured = false, fogged = false, inflated = false;
    };

    /// The uniform block of one view, in std140 layout. Colours are linear.
    struct Frame {
        Mat4 worldToClip, worldToShadow;
        /// From window coordinates to the backdrop's texture, before the division by z.
        Mat4 pixelToBackdrop;
        Vec4 toSun, toEye, halfway;
        Vec4 sun, sky, ground, rim;
        Vec4 fogColor, fogParams;
        /// The distance between taps in the map (xy), and how far a receiver is lifted along its normal (z).
        Vec4 shadow;
    };

    enum Unit { BaseMap, ShadowMap, BackdropMap };

    /// These also put the program in use.
    const Program& Surface(Features features);
    const Program& Depth();
    /// Fills the viewport at the far plane, from `bottom` to `top`, with three vertices and no attributes.
    const Program& Gradient();

private:
    std::array<std::optional<Program>, 64> _surfaces;
    std::optional<Program> _depth, _gradient;
};

} // namespace Velkor::Gl
