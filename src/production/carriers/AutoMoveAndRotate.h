#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

struct AutoMoveAndRotateWiring {
    enum class Space { World, Self };

    Vec3 rotateDegreesPerSecond;
    Space space = Space::Self;
    bool isEffectedByBooster = false;
    /// Whether it turns by itself, rather than when it is told to.
    bool isUpdate = false;
};

/// Spins its object, such as a helicopter's rotor.
class AutoMoveAndRotate : public Wired<AutoMoveAndRotateWiring> {
public:
    using Wired::Wired;

    /// One frame's turn.
    void CustomUpdate();

    void Update() override;
};

} // namespace tarnvale
