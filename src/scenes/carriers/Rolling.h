#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "scenes/models/machines/Motions.h"

namespace tarnvale {

struct RollingWiring {
    float wheelRadius;
    /// One cycle is one turn of the wheels.
    Models::Motions motions;
};

/// Turns a vehicle's wheels by the way that its object has come.
class Rolling : public Wired<RollingWiring> {
public:
    using Wired::Wired;

    void LateUpdate() override;

private:
    Vec3 lastPosition{0};
    float turn = 0;
};

} // namespace tarnvale
