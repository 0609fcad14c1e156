#pragma once

#include "engine/math/Math.h"

#include <GLES3/gl3.h>

#include <string>

namespace tarnvale::Gl {

/// The shaders NAME.vert and NAME.frag of assets/shaders, linked.
class Program {
public:
    /// `defines` are lines put in front of both. Throws `std::runtime_error` with the compiler's complaint.
    explicit Program(const std::string& name, const std::string& defines = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    // These act on the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint id;
};

} // namespace tarnvale::Gl
