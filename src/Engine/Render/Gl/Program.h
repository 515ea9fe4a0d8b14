#pragma once

#include "Engine/Render/Gl/Handle.h"

namespace Velkor::Gl {

class Program {
public:
    /// The version and precision lines, then `prelude`, go before both sources. Throws with the compiler's log.
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    ~Program() { glDeleteProgram(_id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_id); }
    /// Reads the uniform block of that name from a binding point, if the program has it.
    void BindBlock(const char* name, GLuint binding) const;

    /// These set a uniform of the program in use.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(_id, name); }

    GLuint _id;
};

} // namespace Velkor::Gl
