#pragma once

#include "render/Picture.h"
#include "render/gl/Name.h"

#include <optional>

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

    explicit Target(const Definition& wanted);

    void Bind() const;
    /// Stretches it over another framebuffer, which stays bound.
    void CopyTo(GLuint other, glm::ivec2 otherSize) const;
    /// With the depth, onto a target of the same definition.
    void CloneTo(const Target& other) const;
    /// Just the depth, onto a target of the same definition.
    void CopyDepthTo(const Target& other) const;
    Picture Read() const;

    const Definition definition;
    const Framebuffer framebuffer;
    const Texture texture;
    /// Of a target with depth and no multisampling; read it texel by texel.
    const Texture depthTexture;

private:
    Renderbuffer color;
    Renderbuffer depth;
};

/// Makes the target anew if it is not there or is not as defined.
const Target& Fitted(std::optional<Target>& target, const Target::Definition& definition);

} // namespace tarnvale::Gl
