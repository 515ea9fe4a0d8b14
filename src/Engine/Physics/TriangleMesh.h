#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

/// Bare triangles, three indices each, for things that are bumped into rather than seen.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

} // namespace Velkor
