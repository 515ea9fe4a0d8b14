#pragma once

#include "Engine/Render/Gl/Handle.h"

namespace Velkor {
class Bitmap;
}

namespace Velkor::Gl {

/// Filtered and clamped. Pictures are premultiplied sRGB with their top row at v = 0.
class Texture {
public:
    /// `format` is GL_RGBA8, GL_R8 or a depth format. Its texels are undefined until they are written.
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8);
    /// Takes the pixels as they are.
    explicit Texture(const Bitmap& bitmap);

    GLuint Id() const { return _handle.Id(); }
    glm::ivec2 Size() const { return _size; }
    void Bind(int unit = 0) const;

    /// `pixels` are tightly packed rows in the texture's own format.
    void Update(glm::ivec2 origin, glm::ivec2 size, const void* pixels);
    void Update(glm::ivec2 origin, const Bitmap& bitmap);
    /// Also gives it every smaller level, built here rather than by the driver, whose first build costs a software
    /// renderer a tenth of a second; and filters with them.
    static Texture Mipmapped(const Bitmap& bitmap);
    void Set(GLenum parameter, GLint value);

private:
    void Allocate(const void* pixels);

    Handle<glDeleteTextures> _handle{glGenTextures};
    glm::ivec2 _size;
    GLenum _format = GL_RGBA8;
};

} // namespace Velkor::Gl
