#pragma once

#include "engine/graphics/Trail.h"

namespace tarnvale {

struct SpeedBoosterManagerWiring {
    /// While a speed boost runs.
    TrailColors trailEffectRed;
    TrailColors trailEffectBlue;
};

/// Holds the colours that the trails of machines and carriers copy.
class SpeedBoosterManager : public Wired<SpeedBoosterManagerWiring> {
public:
    using Wired::Wired;
};

} // namespace tarnvale
