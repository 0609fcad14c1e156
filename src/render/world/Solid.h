#pragma once

#include "engine/graphics/Material.h"
#include "render/world/FacetedMesh.h"

#include <string_view>

namespace tarnvale {

/// Changes when the value does. The value must have no padding.
template <class T>
std::size_t Fingerprint(const T& value) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
}

/// One mesh as it stands in this frame.
struct Solid {
    const FacetedMesh* mesh;
    Mat4 toWorld;
    Material material;
    bool isStatic = false;
    bool castsShadow = false;

    bool IsSeeThrough() const { return material.color.a < 1 || mesh->isSeeThrough; }
    /// Of its mesh and place. It is odd, so that a product of them loses nothing.
    std::size_t ShapeFingerprint() const { return (Fingerprint(toWorld) ^ Fingerprint(mesh)) | 1; }
};

} // namespace tarnvale
