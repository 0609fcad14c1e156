#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class PathFollower;

struct VehicleLookWiring {
    Ref<PathFollower> follower;
    /// Where on its way it comes into the open, and where it stops.
    float inOpenFrom;
    float fuelStop;
    /// Drawn over the scenery, so it is off while the vehicle is under cover.
    Ref<Object> moodCanvas;
    /// The model, which is put away at the end of the way, in case that is still in view.
    Ref<Object> body;
    /// Shown whenever it moves, and once it drives off.
    Ref<Object> wake = {};
    Ref<Object> exhaust = {};
};

/// Makes a customer's vehicle look as it should where it is on its way.
class VehicleLook : public Wired<VehicleLookWiring> {
public:
    using Wired::Wired;

    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace tarnvale
