#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Gl/Framebuffer.h"
#include "Engine/Render/Gl/MeshCache.h"
#include "Engine/Render/Gl/WorldShaders.h"
#include "Engine/Render/Lighting.h"

namespace Velkor::Gl {

/// The sun's view of a draw list. All casters are placed on the processor and go in one draw.
class ShadowMap {
public:
    ShadowMap();

    /// `receivers` is the box around all that is seen and lit. Fills in the frame's shadow values and binds the map;
    /// false when nothing casts a shadow.
    bool Draw(const DrawList& list, const Bounds& receivers, const Lighting& lighting, MeshCache& meshes,
              WorldShaders& shaders, WorldShaders::Frame& frame, RenderStats& stats);

private:
    /// Returns the box around the casters, in the sun's space.
    Bounds Gather(const DrawList& list, const Mat4& worldToSun, MeshCache& meshes);

    Texture _depth;
    Framebuffer _target;
    VertexArray _array;
    Buffer _pointBuffer, _indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<Vec3> _points;
    std::vector<uint32_t> _indices;
};

} // namespace Velkor::Gl
