#pragma once

#include "engine/math/Color.h"
#include "render/FrameStats.h"
#include "render/gl/Name.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <span>
#include <vector>

namespace tarnvale::Gl {

/// One field of a vertex. Byte fields reach the shader as fractions.
struct Attribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

inline glm::u8vec4 Packed(Color color) {
    return glm::clamp(glm::vec4{color.r, color.g, color.b, color.a}, 0.f, 1.f) * 255.f + 0.5f;
}

/// Triangles gathered afresh for each frame and drawn in one call. `Vertex::Layout()` lists the fields.
template <class Vertex>
class Batch {
public:
    Batch() {
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        GLuint location = 0;
        for (const Attribute& field : Vertex::Layout()) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, field.count, field.type, field.type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<const void*>(field.offset));
        }
    }

    /// Adds triangles over `count` new vertices, which the caller fills in.
    Vertex* Add(std::size_t count, std::span<const std::uint8_t> corners) {
        const auto first = static_cast<GLuint>(vertices.used);
        GLuint* index = indices.Extend(corners.size());
        for (const std::uint8_t corner : corners)
            *index++ = first + corner;
        return vertices.Extend(count);
    }

    /// Adds a convex polygon of `count` new vertices, which the caller fills in.
    Vertex* AddFan(std::size_t count) {
        const auto first = static_cast<GLuint>(vertices.used);
        GLuint* index = indices.Extend(3 * (count - 2));
        for (GLuint corner = 2; corner < count; ++corner) {
            *index++ = first;
            *index++ = first + corner - 1;
            *index++ = first + corner;
        }
        return vertices.Extend(count);
    }

    /// Draws what has been gathered if it is enough to be getting on with, and has the driver start on it.
    /// A software renderer then fills these triangles on its other threads while the next are prepared.
    void FlushIfLarge(FrameStats& stats) {

        if (indices.used < 3 * kLargeBatch)
            return;
        Flush(stats);
        glFlush();
    }

    /// Draws what has been gathered and starts afresh.
    void Flush(FrameStats& stats) {
        if (indices.used == 0)
            return;
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, vertices.used * sizeof(Vertex), vertices.items.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.used * sizeof(GLuint), indices.items.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.used), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indices.used / 3);
        vertices.used = indices.used = 0;
    }

private:
    /// In triangles.
    static constexpr std::size_t kLargeBatch = 6000;

    /// Keeps its items from frame to frame, so that extending it costs no construction.
    template <class Item>
    struct Pile {
        Item* Extend(std::size_t count) {
            used += count;
            if (used > items.size())
                items.resize(2 * used);
            return items.data() + used - count;
        }

        std::vector<Item> items;
        std::size_t used = 0;
    };

    Pile<Vertex> vertices;
    Pile<GLuint> indices;
    VertexArray array;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

} // namespace tarnvale::Gl
