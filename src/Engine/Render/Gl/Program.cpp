/*
 * Builds a GL program from two sources that share one prelude. The compile logs of both stages are
 * kept until the link status is known, and go into the exception if linking fails.
 */
#include "Engine/Render/Gl/Program.h"

namespace Velkor::Gl {

namespace {

// GLSL ES wants the version before anything else, and has no default precision for
// sampler2DShadow, nor for floats in a fragment shader.
constexpr std::string_view Header = "#version 300 es\n"
                                    "precision highp float;\n"
                                    "precision highp int;\n"
                                    "precision highp sampler2D;\n"
                                    "precision highp sampler2DShadow;\n";

std::string LogOf(GLuint id, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<char, 2048> text{};
    read(id, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns the compiler's log.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    const std::string source = fmt::format("{}{}\n{}", Header, prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = LogOf(shader, glGetShaderInfoLog);
    // Only marks the shader: it lives on while it is attached to the program, and goes with it.
    glDeleteShader(shader);
    return log;
}

} // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : _id(glCreateProgram()) {
    std::string log = Attach(_id, GL_VERTEX_SHADER, prelude, vertex);
    log += Attach(_id, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    // A stage that did not compile cannot link, so this one check covers both.
    if (linked)
        return;
    log += LogOf(_id, glGetProgramInfoLog);
    // The destructor does not run when the constructor throws.
    glDeleteProgram(_id);
    throw std::runtime_error("A shader does not compile: " + log);
}

void Program::BindBlock(const char* name, GLuint binding) const {
    if (const GLuint block = glGetUniformBlockIndex(_id, name); block != GL_INVALID_INDEX)
        glUniformBlockBinding(_id, block, binding);
}

} // namespace Velkor::Gl
