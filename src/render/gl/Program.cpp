/*
 * Builds a shader program from a vertex and a fragment file, and sets its uniforms. Both stages
 * are compiled and attached before the link, and the first failure throws. Uniforms are looked up
 * by name on each call; a name that the linked program lacks gives location -1, which OpenGL
 * ignores without an error.
 */
#include "render/gl/Program.h"

#include "render/Assets.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarnvale::Gl {

namespace {

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    const auto path = AssetPath("shaders") / file;
    const std::ifstream input{path};
    if (!input)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream stream;
    stream << "#version 300 es\nprecision highp float;\n" << defines << "\n#line 1\n" << input.rdbuf();
    const std::string source = stream.str();
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // Holds 1023 characters and the closing zero; a longer log is cut off.
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    // Deleting an attached shader only marks it: it lives on until the program lets go of it, so
    // its name need not be kept.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!isCompiled)
        throw std::runtime_error(file + ": " + complaint.data());
}

} // namespace

Program::Program(const std::string& name, const std::string& defines) : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, name + ".vert", defines);
    Attach(id, GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(id);
    GLint isLinked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("cannot link the " + name + " shaders");
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::Use() const {
    glUseProgram(id);
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(id, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // The matrix lies in memory column after column, as OpenGL expects, so it is not transposed.
    glUniformMatrix4fv(glGetUniformLocation(id, uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace tarnvale::Gl
