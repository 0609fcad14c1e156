#pragma once

#include "engine/scene/Object.h"

namespace tarnvale::inline UI {

struct CoinsMoveWiring {
    Ref<Object> destination;
    /// Units per second.
    float moveSpeed = 1;
};

/// One coin or gem of a flight. Switched on, it pops up at its place, flies to its counter and goes off.
class CoinsMove : public Wired<CoinsMoveWiring> {
public:
    using Wired::Wired;

    /// As it reaches its counter.
    Event<> onArrived;

    void ChangeSpeed(float speed) { moveSpeed = speed; }

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    /// Local, so that it holds when the window changes.
    Vec3 startPosition{0};
    bool isMove = false;
};

} // namespace tarnvale::inline UI
