#pragma once

#include "screen/effects/Seesaw.h"

namespace tarnvale {

struct QuiverWiring {
    float Start_Scale = 0.5f;
    float End_Scale = 1;
    /// Seconds that it takes to shrink.
    float delay = 0.75f;
};

/// A twinkle: a quick swell and a slow shrink, out of step with others of its kind.
class QuiverCustomAnimation : public Wired<QuiverWiring, Seesaw> {
public:
    using Wired::Wired;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween Up() override;
    Tween Down() override;

    float _randomDelay = 0;
    Timer start;
};

} // namespace tarnvale
