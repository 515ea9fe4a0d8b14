/*
 * Creates, fills and binds two-dimensional textures. Set and Update bind the texture to unit 0
 * first and leave it there, and Allocate and Mipmapped count on that binding for their own
 * uploads.
 */
#include "Engine/Render/Gl/Texture.h"

#include "Engine/Render/Bitmap.h"

namespace Velkor::Gl {

namespace {

struct Layout {
    GLenum channels, type;
};

// GL ES takes only certain pairs of channels and type for each sized format.
Layout LayoutOf(GLenum format) {
    switch (format) {
    case GL_R8: return {GL_RED, GL_UNSIGNED_BYTE};
    case GL_DEPTH_COMPONENT16: return {GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    case GL_DEPTH_COMPONENT32F: return {GL_DEPTH_COMPONENT, GL_FLOAT};
    default: return {GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

} // namespace

Texture::Texture(glm::ivec2 size, GLenum format) : _size(size), _format(format) {
    Allocate(nullptr);
}

Texture::Texture(const Bitmap& bitmap) : _size(bitmap.Size()) {
    Allocate(bitmap.Pixels().data());
}

void Texture::Allocate(const void* pixels) {
    // GL's default filter reads smaller levels, and a texture without them would be incomplete.
    Set(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Set(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    Set(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Layout layout = LayoutOf(_format);
    // By default rows start at multiples of four bytes, which would skew a GL_R8 picture 3 pixels
    // wide. The setting belongs to the context, and Update relies on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(_format), _size.x, _size.y, 0, layout.channels, layout.type,
                 pixels);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Update(glm::ivec2 origin, glm::ivec2 size, const void* pixels) {
    const Layout layout = LayoutOf(_format);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, layout.channels, layout.type, pixels);
}

void Texture::Update(glm::ivec2 origin, const Bitmap& bitmap) {
    Update(origin, bitmap.Size(), bitmap.Pixels().data());
}

Texture Texture::Mipmapped(const Bitmap& bitmap) {
    Texture texture(bitmap);
    Bitmap level = bitmap;
    // A mipmap filter needs the chain down to 1 by 1: a picture of 256 by 64 needs levels 1 to 8.
    for (GLint index = 1; level.Size() != glm::ivec2(1); ++index) {
        level = level.Halved();
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Size().x, level.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Pixels().data());
    }
    // Replaces the plain filter from Allocate once the chain is whole.
    texture.Set(GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return texture;
}

void Texture::Set(GLenum parameter, GLint value) {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

} // namespace Velkor::Gl
