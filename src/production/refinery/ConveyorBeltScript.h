#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {

struct ConveyorBeltWiring {
    MaterialPtr material;
};

/// Scrolls a belt's texture, a little faster with every speed upgrade.
class ConveyorBeltScript : public Wired<ConveyorBeltWiring> {
public:
    using Wired::Wired;

    /// Stored, and shared by all belts.
    static float CurrentSpeed();
    static void SetCurrentSpeed(float value);

    void UpdateBeltSpeed();

    void OnCreate() override { currentSpeed = CurrentSpeed(); }
    void OnEnable() override;
    void Update() override;

private:
    float _startValue = 0;
    float currentSpeed = 1;
};

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
