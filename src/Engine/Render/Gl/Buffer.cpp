/*
 * Records in a vertex array where its attributes lie in a buffer, and leaves both bound.
 */
#include "Engine/Render/Gl/Buffer.h"

namespace Velkor::Gl {

void VertexArray::Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes, Rate rate,
                         size_t first) const {
    Bind();
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(first * stride + attribute.offset));
        // True gives a divisor of 1, one element per instance; false gives 0, which also clears an
        // earlier divisor.
        glVertexAttribDivisor(attribute.location, rate == Rate::PerInstance);
    }
}

} // namespace Velkor::Gl
