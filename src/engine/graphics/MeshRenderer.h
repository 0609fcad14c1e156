#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

namespace tarnvale {

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

struct MeshRendererSettings {
    MeshPtr mesh = {};
    /// Shared with whoever else holds it. None is plain lit white.
    MaterialPtr material = {};
    bool castsShadow = true;
};

/// Shows a mesh where its object is.
class MeshRenderer : public Wired<MeshRendererSettings>, public Listed<MeshRenderer> {
public:
    using Wired::Wired;

    /// Its material, first copied if anyone else holds it.
    Material& OwnMaterial() {
        if (material.use_count() != 1)
            material = MakeMaterial(material ? *material : Material{});
        return *material;
    }

    void OnEnable() override { Enlist(); }
    void OnDisable() override { Delist(); }
};

} // namespace tarnvale
