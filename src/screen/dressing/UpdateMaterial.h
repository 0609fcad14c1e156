#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class MeshRenderer;

struct UpdateMaterialWiring {
    bool isShowParticle = false;
    Ref<Object> goldenParticle = {};
};

/// Turns the mesh on its object to gold for the golden bonus.
class UpdateMaterial : public Wired<UpdateMaterialWiring> {
public:
    using Wired::Wired;

    void UpdateMaterialOnCall(const MaterialPtr& material, bool value);

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<MeshRenderer> meshRenderer;
    MaterialPtr _defaultMaterial;
};

} // namespace tarnvale
