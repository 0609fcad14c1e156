#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class ParticleSystem;

struct ParticleHandlerWiring {
    Ref<ParticleSystem> particle;
    /// Particles per second at level 1, and for each further level.
    float rateOverTimeStartValue = 10;
    float rateOverTimeUpdateValue = 10;
};

/// Makes an effect grow with an upgrade's level.
class ParticleHandler : public Wired<ParticleHandlerWiring> {
public:
    using Wired::Wired;

    void SetParticleValues(int upgIndex);
};

} // namespace tarnvale
