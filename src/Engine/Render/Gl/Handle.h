#pragma once

#include "Engine/Core/Math.h"

#include <GLES3/gl3.h>

// The headers of this folder are private to the engine's source files. All that they do needs a current context.
namespace Velkor::Gl {

/// Owns the name of one GL object.
template <void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() = default;
    explicit Handle(void (*generate)(GLsizei, GLuint*)) { generate(1, &_id); }
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Handle() {
        if (_id)
            Delete(1, &_id);
    }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

} // namespace Velkor::Gl
