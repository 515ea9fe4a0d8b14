#pragma once

#include "Engine/Render/Gl/Handle.h"

namespace Velkor::Gl {

class Buffer {
public:
    /// An index buffer joins the vertex array that is bound when it is bound or filled.
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}

    GLuint Id() const { return _handle.Id(); }
    void Bind() const { glBindBuffer(_target, Id()); }

    /// Binds the buffer and replaces all that it holds.
    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) {
        const std::span view(items);
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(view.size_bytes()), view.data(), usage);
    }

private:
    Handle<glDeleteBuffers> _handle{glGenBuffers};
    GLenum _target;
};

/// Shaders read every attribute as floats; integer types are normalised.
struct Attribute {
    GLuint location = 0;
    GLint count = 4;
    size_t offset = 0;
    GLenum type = GL_FLOAT;
};

class VertexArray {
public:
    enum class Rate { PerVertex, PerInstance };

    void Bind() const { glBindVertexArray(_handle.Id()); }
    /// Binds the array and reads these attributes from `buffer`, starting at its element `first`.
    void Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
                Rate rate = Rate::PerVertex, size_t first = 0) const;

private:
    Handle<glDeleteVertexArrays> _handle{glGenVertexArrays};
};

} // namespace Velkor::Gl
