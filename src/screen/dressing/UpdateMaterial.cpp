#include "screen/dressing/UpdateMaterial.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "progression/bonus/GoldenBoosterNew.h"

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
    // The bonus may have begun or ended while this was off, as for the pump of a station just bought.
    if (GoldenBoosterNew::Instance)
        UpdateMaterialOnCall(GoldenBoosterNew::Instance->goldenMaterial,
                             GameManagerNew::Instance->IsGoldenActive);
}

} // namespace tarnvale
