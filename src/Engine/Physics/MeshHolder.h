#pragma once

#include "Engine/Physics/TriangleMesh.h"
#include "Engine/Scene/Component.h"

namespace Velkor {

/// Keeps an object's generated triangles for tools to show. Nothing draws them in the game.
class MeshHolder : public Component {
public:
    std::shared_ptr<const TriangleMesh> mesh;
};

} // namespace Velkor
