#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

struct SpeedBoosterCharacterWiring {
    Ref<Object> sparkParticle;
};

/// A figure that hurries the workers along, until its animation walks it back.
class SpeedBoosterCharacter : public Wired<SpeedBoosterCharacterWiring> {
public:
    using Wired::Wired;

    bool isTimeBoosterActive = false;

    void MovingBack();
};

} // namespace tarnvale
