#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

/// What a flying barrel chases. It glides from a point above the sender to the slot, which bends the flight.
class CurveTarget : public Component {
public:
    /// How near counts as there, for aim points and barrels alike.
    static constexpr float kArrivalDistance = 0.2f;

    void OnPool(Object& target);

    void Update() override;

private:
    Ref<Object> _target;
};

} // namespace tarnvale
