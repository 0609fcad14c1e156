#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace tarnvale {

/// An upright box around something. It starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// Corners 0 to 7.
    Vec3 Corner(int i) const { return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}; }
};

/// A shape made of coloured triangles, anticlockwise as seen from outside.
struct Mesh {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal = kUp;
        Color color;
        /// On a belt, x runs across from 0 to 1 and y along in units. On water, x is 0 in the open sea and
        /// rises to 1 at the waterline, where the foam is.
        Vec2 uv{0};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// A mesh never changes once it is built, so any number of objects may share it.
using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace tarnvale
