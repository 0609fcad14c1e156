#pragma once

#include "render/Picture.h"
#include "render/gl/Name.h"

namespace tarnvale::Gl {

/// Something to draw into other than the window.
class Target {
public:
    struct Definition {
        glm::ivec2 size{1};
        bool hasDepth = false;
        /// A multisampled target has no texture: copy it to a plain one of its size.
        int samples = 0;

        bool operator==(const Definition&) const = default;
    };

    explicit Target(const Definition& definition);

    void Bind() const;
    /// Stretches it over another framebuffer, which stays bound.
    void CopyTo(GLuint other, glm::ivec2 otherSize) const;
    Picture Read() const;

    const Definition definition;
    const Framebuffer framebuffer;
    const Texture texture;

private:
    Renderbuffer color;
    Renderbuffer depth;
};

} // namespace tarnvale::Gl
