#pragma once

#include "screen/effects/Seesaw.h"

namespace tarnvale {

struct LightMoveWiring {
    float animTime = 1;
};

/// Makes a beam of light, which lies along its object's Y, shorten and lengthen without end.
class LightMove : public Wired<LightMoveWiring, Seesaw> {
public:
    using Wired::Wired;

    void OnEnable() override { ScaleDown(); }

private:
    static constexpr float kShortest = 0.9f;

    Tween Up() override { return ScaleTo(1); }
    Tween Down() override { return ScaleTo(kShortest); }
    Tween ScaleTo(float height) {
        return Tween::Scale(Owner(), Axis::Y, height, animTime).With(Ease::Linear);
    }
};

} // namespace tarnvale
