#pragma once

#include "Engine/Render/Gl/ShadowMap.h"

namespace Velkor::Gl {

/// Carries out draw lists.
class WorldPainter {
public:
    using TextureSource = std::function<const Texture&(const Picture&)>;

    struct Shot {
        Lighting lighting;
        LevelFog fog;
        /// What is behind everything. Without it the target keeps its colour.
        std::optional<std::pair<Color, Color>> bottomAndTop;
        /// Puts the top row at y = 0, as textures have it.
        bool flipped = false;
    };

    WorldPainter(TextureSource textures, RenderStats& stats) : _textures(std::move(textures)), _stats(stats) {}

    void Draw(DrawList& list, const Shot& shot, const Framebuffer& target);
    /// Fills the viewport, where the depth test lets it.
    void DrawGradient(Color bottom, Color top);
    void DropDeadMeshes() { _meshes.DropDead(); }
    RenderStats& Stats() { return _stats; }

private:
    WorldShaders::Frame FrameFor(const Viewpoint& view, const Shot& shot, glm::ivec2 pixels) const;
    void DrawBatch(const DrawList::Batch& batch, size_t firstInstance, const Shot& shot, bool shadows);
    const MeshBuffers& BuffersOf(const DrawList::Batch& batch);

    TextureSource _textures;
    RenderStats& _stats;
    WorldShaders _shaders;
    MeshCache _meshes;
    ShadowMap _shadowMap;
    MeshBuffers _quads;
    VertexArray _noAttributes;
    Buffer _frameBuffer{GL_UNIFORM_BUFFER}, _instanceBuffer;
    std::vector<DrawList::Instance> _instances;
    std::vector<uint32_t> _quadIndices;
};

} // namespace Velkor::Gl
