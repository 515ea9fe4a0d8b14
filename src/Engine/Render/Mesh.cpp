/*
 * Measures a mesh by building it once at the default detail, and keeps the result.
 */
#include "Engine/Render/Mesh.h"

namespace Velkor {

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds)
        _bounds = Build({}).Measure();
    return *_bounds;
}

} // namespace Velkor
