/*
 * Wraps an OpenGL framebuffer that draws either into renderbuffers of its own, possibly
 * multisampled, or into a texture. Both constructors bind it before attaching, since attachments
 * go to whichever framebuffer is bound, and throw if the driver finds the result incomplete.
 * CopyTo passes the pixels on, and resolves the samples when the target has one per pixel.
 */
#include "Engine/Render/Gl/Framebuffer.h"

namespace Velkor::Gl {

namespace {

Handle<glDeleteRenderbuffers> AttachStorage(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Handle<glDeleteRenderbuffers> storage(glGenRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    return storage;
}

void RequireComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} x {} pixels.", size.x, size.y));
}

} // namespace

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : _size(size) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for more samples than the driver's limit would be a GL error; 8 becomes 4 where the
    // limit is 4.
    samples = std::min(samples, most);
    Bind();
    _color = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    _depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    RequireComplete(size);
}

Framebuffer::Framebuffer(const Texture& texture, GLenum attachment) : _size(texture.Size()) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
    RequireComplete(_size);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glViewport(0, 0, _size.x, _size.y);
}

// Leaves `target` bound for drawing, but the viewport as it was.
void Framebuffer::CopyTo(GLuint target, glm::ivec2 origin) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    const glm::ivec2 end = origin + _size;
    glBlitFramebuffer(0, 0, _size.x, _size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

// Leaves this framebuffer bound; the first row is the bottom one.
Bitmap Framebuffer::Read() const {
    Bitmap bitmap(_size);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

} // namespace Velkor::Gl
