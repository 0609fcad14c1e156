#pragma once

#include "engine/core/Late.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class VipScript;

struct VIPCharacterMoveWiring {
    std::vector<Ref<Object>> wayPoints;
    /// Units per second.
    float speed = 1;
    /// The waypoint that it does not turn to face.
    int controlPoint1 = -1;
};

/// Walks the visitor along the waypoints, from the first, each time that it is enabled.
class VIPCharacterMove : public Wired<VIPCharacterMoveWiring> {
public:
    using Wired::Wired;

    Late<VipScript> vipScript;

    void Landed();

    void OnEnable() override;
    void Update() override;

private:
    bool hasArrived = false;
    /// The waypoint ahead.
    int counter = 0;
};

} // namespace tarnvale
