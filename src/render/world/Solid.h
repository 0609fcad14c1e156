#pragma once

#include "engine/graphics/Material.h"
#include "render/world/FacetedMesh.h"

namespace tarnvale {

/// One mesh as it stands in this frame.
struct Solid {
    enum class Shadow { None, Still, Moving };

    const FacetedMesh* mesh;
    Mat4 toWorld;
    Material material;
    Shadow shadow;

    bool IsSeeThrough() const { return material.color.a < 1 || mesh->isSeeThrough; }
};

} // namespace tarnvale
