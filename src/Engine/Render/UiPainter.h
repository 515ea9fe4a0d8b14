#pragma once

#include "Engine/Render/Gl/Buffer.h"
#include "Engine/Render/Gl/Program.h"
#include "Engine/Render/Gl/Texture.h"
#include "Engine/Render/UiMesh.h"

namespace Velkor {

/// Draws the interface over whatever the bound framebuffer holds, one call for each batch.
class UiPainter {
public:
    UiPainter();

    /// `screen` is the viewport's size in UI units.
    void Draw(const UiMesh& mesh, Vec2 screen, float pixelsPerUnit);

private:
    const Gl::Program& ProgramFor(uint8_t features);
    void UploadBrushes(std::span<const UiMesh::Brush> brushes);

    std::array<std::optional<Gl::Program>, 4> _programs;
    Gl::VertexArray _array;
    Gl::Buffer _vertices, _indices{GL_ELEMENT_ARRAY_BUFFER};
    std::optional<Gl::Texture> _atlas;
    Gl::Handle<glDeleteTextures> _brushes{glGenTextures};
};

} // namespace Velkor
