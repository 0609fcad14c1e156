#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

struct LightMoveWiring {
    float animTime = 1;
};

/// Makes a beam of light, which lies along its object's Y, shorten and lengthen without end.
class LightMove : public Wired<LightMoveWiring> {
public:
    using Wired::Wired;

    void ScaleDown();
    void ScaleUp();

    void OnEnable() override { ScaleDown(); }

private:
    void ScaleTo(float height, void (LightMove::*then)());
};

} // namespace tarnvale
