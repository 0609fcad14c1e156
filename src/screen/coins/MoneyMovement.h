#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

struct MoneyMovementWiring {
    /// Seconds that `MoveUp` takes.
    float delay = 1;
};

/// A money icon that rises and hides.
class MoneyMovement : public Wired<MoneyMovementWiring> {
public:
    using Wired::Wired;

    void ShowCoinParticle() { Rise(1); }
    void MoveUp() { Rise(delay); }

private:
    void Rise(float seconds);
};

} // namespace tarnvale
