/*
 * Paints shared materials by writing their colour in place, so everything drawn with them changes
 * at once. The public switches go through SetGolden, which also raises an event between its two
 * painting steps. Start-up takes the plain path but raises no event.
 */
#include "progression/bonus/GoldenBooster.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"

namespace tarnvale {

void GoldenBooster::OnCreate() {
    if (!Instance)
        Instance = this;
}

void GoldenBooster::OnStart() {
    // A golden bonus that already runs keeps its colours.
    if (GameManagerNew::Instance->IsGoldenActive)
        return;
    PaintOil(false);
    PaintIndependentMaterials(false);
}

void GoldenBooster::SetGolden(bool isGolden) {
    PaintOil(isGolden);
    EventManagerScript::GoldenBoosterPressed(isGolden);
    PaintIndependentMaterials(isGolden);
}

void GoldenBooster::PaintOil(bool isGolden) {
    originalOilMaterial->color = isGolden ? goldenSoilMaterial->color : oilOriginalColor;
    groundOilMaterial->color = isGolden ? goldenSoilMaterial->color : groundOilMaterialColor;
}

void GoldenBooster::PaintIndependentMaterials(bool isGolden) {
    for (const ChangeMaterialGolden& entry : independantMaterials) {
        if (isGolden)
            entry.SetGolden(goldenSoilMaterial->color);
        else
            entry.SetNormal();
    }
}

} // namespace tarnvale
