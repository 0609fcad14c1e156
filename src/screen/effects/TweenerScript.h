#pragma once

#include "screen/effects/Seesaw.h"

namespace tarnvale {

struct TweenerWiring {
    /// Anchored heights.
    float upScale;
    float downScale;
    /// Of each half.
    float time;
    Ease easeType = Ease::InOutSine;
    Ease easeType2 = Ease::InOutSine;
};

/// Floats a piece of the interface up and down.
class TweenerScript : public Wired<TweenerWiring, Seesaw> {
public:
    using Wired::Wired;

    void OnEnable() override { ScaleUp(); }

private:
    Tween Up() override { return Tween::MoveLocal(Owner(), Axis::Y, upScale, time).With(easeType); }
    Tween Down() override { return Tween::MoveLocal(Owner(), Axis::Y, downScale, time).With(easeType2); }
};

} // namespace tarnvale
