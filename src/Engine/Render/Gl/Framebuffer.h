#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Gl/Texture.h"

namespace Velkor::Gl {

class Framebuffer {
public:
    /// Colour and depth of its own, with as many of the samples as the driver has. `CopyTo` resolves it.
    Framebuffer(glm::ivec2 size, int samples);
    /// Draws into a texture, which must outlive it.
    explicit Framebuffer(const Texture& texture, GLenum attachment = GL_COLOR_ATTACHMENT0);

    GLuint Id() const { return _handle.Id(); }
    glm::ivec2 Size() const { return _size; }
    /// Also sets the viewport to the whole of it.
    void Bind() const;
    /// Copies the colour into another framebuffer (0 is the window), which stays bound. A multisampled one can only
    /// be copied to the origin.
    void CopyTo(GLuint target, glm::ivec2 origin = {}) const;
    /// Not for a multisampled one. Row 0 is the row at y = 0.
    Bitmap Read() const;

private:
    Handle<glDeleteFramebuffers> _handle{glGenFramebuffers};
    Handle<glDeleteRenderbuffers> _color, _depth;
    glm::ivec2 _size;
};

} // namespace Velkor::Gl
