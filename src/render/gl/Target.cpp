/*
 * Makes framebuffers to draw into, copies them to others and reads them back as pictures. Without
 * multisampling the storage is textures, which shaders can read; with it, renderbuffers, since
 * OpenGL ES 3.0 has no multisampled textures. The storage of a target never changes size: when
 * another definition is wanted, the whole target is replaced.
 */
#include "render/gl/Target.h"

#include <algorithm>
#include <stdexcept>

namespace tarnvale::Gl {

Target::Target(const Definition& wanted) : definition(wanted) {
    const glm::ivec2 size = definition.size;
    const auto attach = [&](const Renderbuffer& buffer, GLenum attachment, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, definition.samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Comes before any attaching, since attachments go to whichever framebuffer is bound.
    Bind();
    if (definition.samples > 0) {
        attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    } else {
        Allocate(texture, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (definition.hasDepth && definition.samples > 0) {
        attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    } else if (definition.hasDepth) {
        Allocate(depthTexture, GL_DEPTH_COMPONENT24, size.x, size.y);
        // `Allocate` has left this texture bound with smooth filtering. OpenGL ES does not filter
        // plain depth values, and would treat the texture as incomplete when a shader reads it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("cannot draw at this size");
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, definition.size.x, definition.size.y);
}

void Target::CopyTo(GLuint other, glm::ivec2 otherSize) const {
    const glm::ivec2 size = definition.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    // Equal sizes are copied pixel for pixel, others are blended. A multisampled source has to
    // keep its size.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT,
                      size == otherSize ? GL_NEAREST : GL_LINEAR);
}

void Target::CloneTo(const Target& other) const {
    CopyTo(other.framebuffer, definition.size);
    CopyDepthTo(other);
}

void Target::CopyDepthTo(const Target& other) const {
    const glm::ivec2 size = definition.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Depth can only be copied unfiltered and, here, to the same size, hence the need for equal
    // definitions.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

Picture Target::Read() const {
    Picture picture{definition.size};
    const glm::ivec2 size = picture.size;
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first, a picture starts at the top. Rows trade places in pairs:
    // of five, 0 with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    // Replaces whatever alpha the drawing left behind, so that the picture is opaque.
    for (Picture::Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

const Target& Fitted(std::optional<Target>& target, const Target::Definition& definition) {
    // Rebuilding destroys the old target with its contents, so earlier references to its
    // framebuffer or textures no longer hold.
    if (!target || target->definition != definition)
        target.emplace(definition);
    return *target;
}

} // namespace tarnvale::Gl
