#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

class Picture;

/// One warm sun and a cool sky. The defaults leave a face that looks up at about its own colour.
struct Lighting {
    /// The way the light travels.
    Vec3 direction = Euler({54, 62, 0}) * Axis::Forward;
    Color color{1, 0.94f, 0.72f};
    float intensity = 0.7f;
    /// The light from above and from below, which is all that a shadow gets.
    Color sky{0.64f, 0.665f, 0.86f}, ground{0.64f, 0.56f, 0.66f};
    Color rim{0.7f, 0.76f, 0.86f};
    bool shadows = true;
    /// The width of a shadow's edge, in units of the world; at 0 the edge is as hard as the sun's map is fine.
    float softness = 0.09f;
};

/// What lies low melts into the backdrop: not at all `1 / params.y` above the height `params.x`, and wholly at it.
struct LevelFog {
    /// The backdrop's picture, which fills the unit square of the local xy plane.
    const Picture* texture = nullptr;
    Mat4 worldToLocal{1};
    /// Linear.
    Vec4 color;
    /// The fog is on while z is above 0.
    Vec4 params;

    bool Reaches(float height) const { return params.z > 0 && (height - params.x) * params.y < 1; }
};

struct RenderStats {
    int drawCalls = 0, triangles = 0;

    void Count(size_t drawnTriangles) {
        ++drawCalls;
        triangles += static_cast<int>(drawnTriangles);
    }
};

} // namespace Velkor
