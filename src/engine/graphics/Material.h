#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <memory>

namespace tarnvale {

/// How a surface looks. Renderers share a material, so a change to it shows on all of them.
struct Material {
    enum class Shading {
        /// The mesh's own colours times `color`, in sun and shade.
        Lit,
        /// Gleaming `color` all over; the mesh's colours give only light and dark.
        Metal,
        /// Untouched by light, for flames, beams and glows.
        Unlit,
        /// Moving water.
        Water,
        /// Lit, with bands across the mesh's second texture axis that `textureOffset` scrolls.
        Striped,
    };

    /// An alpha below 1 makes it see-through.
    Color color = kWhite;
    Shading shading = Shading::Lit;
    Vec2 textureOffset{0};
};
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(material);
}

} // namespace tarnvale
