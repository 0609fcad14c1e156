#include "screen/dressing/UpdateMaterial.h"

#include "core/events/EventManagerScript.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace tarnvale {

void UpdateMaterial::UpdateMaterialOnCall(const MaterialPtr& material, bool value) {
    if (isShowParticle)
        goldenParticle->SetActive(value);
    meshRenderer->material = value ? material : _defaultMaterial;
}

void UpdateMaterial::OnCreate() {
    meshRenderer = Owner().Get<MeshRenderer>();
    _defaultMaterial = meshRenderer->material;
}

void UpdateMaterial::OnEnable() {
    Listen(EventManagerScript::OnGoldenBoosterActive, &UpdateMaterial::UpdateMaterialOnCall);
}

} // namespace tarnvale
