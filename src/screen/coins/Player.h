#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

class CoinsManager;

struct PlayerWiring {
    /// Shows the collected number for a second.
    Template<Object> number;
};

/// Collects the things tagged "coin" that its sensor touches.
class Player : public Wired<PlayerWiring> {
public:
    using Wired::Wired;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<CoinsManager> coinsManager;
};

} // namespace tarnvale
