#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class MeshRenderer;

inline namespace TruckScripts {

/// Scrolls the texture of the mesh on its object: for a moment after it is shown, or all through a booster.
class OffsetScrollScript : public Component {
public:
    void IsBoosterActive(bool value);

    void OnCreate() override;
    void OnEnable() override { _startValue = 0; }
    void Update() override;

private:
    Ref<MeshRenderer> renderer;
    float _startValue = 0;
    bool isBoosterActive = false;
};

} // namespace TruckScripts
} // namespace tarnvale
