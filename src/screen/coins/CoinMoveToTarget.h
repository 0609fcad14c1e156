#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

struct CoinMoveToTargetWiring {
    Ref<Object> targetPosition;
    /// Seconds that the flight takes.
    float delay;
    Vec3 offset{0};
};

/// A coin that flies straight to its target and goes off there.
class CoinMoveToTarget : public Wired<CoinMoveToTargetWiring> {
public:
    using Wired::Wired;

    void MoveToTarget() {
        Tween::Move(Owner(), targetPosition->Position() + offset, delay)
            .With(Ease::Linear)
            .OnComplete([this] { Owner().SetActive(false); });
    }
};

} // namespace tarnvale
