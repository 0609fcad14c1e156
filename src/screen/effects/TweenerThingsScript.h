/*
 * Scales its object between two sizes. Up and Down supply the tweens, and the base class chains
 * them from the ScaleUp in OnEnable until the object is disabled.
 */
#pragma once

#include "screen/effects/Seesaw.h"

namespace tarnvale {

struct TweenerThingsWiring {
    // Scales per axis, so the two ends may differ in shape as well as size.
    Vec3 upScale;
    Vec3 downScale;
    /// Of each half.
    float time;
    Ease easeType = Ease::InOutSine;
    Ease easeType2 = Ease::InOutSine;
};

/// Swells and shrinks its object.
class TweenerThingsScript : public Wired<TweenerThingsWiring, Seesaw> {
public:
    using Wired::Wired;

    void OnEnable() override { ScaleUp(); }

private:
    Tween Up() override { return Tween::Scale(Owner(), upScale, time).With(easeType); }
    Tween Down() override { return Tween::Scale(Owner(), downScale, time).With(easeType2); }
};

} // namespace tarnvale
