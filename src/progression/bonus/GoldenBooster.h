#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "screen/dressing/ChangeMaterialGolden.h"

namespace tarnvale {

struct GoldenBoosterWiring {
    /// The golden barrel's material, and the source of the golden colour.
    MaterialPtr goldenSoilMaterial;
    /// The normal barrel's.
    MaterialPtr normalMaterial;
    MaterialPtr originalOilMaterial;
    MaterialPtr groundOilMaterial;
    Color oilOriginalColor;
    Color groundOilMaterialColor;
    std::vector<ChangeMaterialGolden> independantMaterials = {};
};

/// Turns the oil, the ground and other shared materials to gold for the golden bonus, and back.
class GoldenBooster : public Wired<GoldenBoosterWiring> {
public:
    using Wired::Wired;

    static inline Ref<GoldenBooster> Instance;

    void ActiveGoldenBoost() { SetGolden(true); }
    void DisableGoldenBoost() { SetGolden(false); }

    void OnCreate() override;
    void OnStart() override;

private:
    void SetGolden(bool isGolden);
    void PaintOil(bool isGolden);
    void PaintIndependentMaterials(bool isGolden);
};

} // namespace tarnvale
