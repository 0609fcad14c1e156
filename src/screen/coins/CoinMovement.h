#pragma once

#include "screen/coins/CoinsMove.h"

namespace tarnvale::inline UI {

struct CoinMovementWiring {
    std::vector<Ref<CoinsMove>> coins;
    /// Of the first coin; each further one is faster by `addSpeed`, so that they string out.
    float startSpeed = 500;
    float addSpeed = 50;
    /// Seconds.
    int disableTime = 3;
};

/// A handful of coins or gems that flies to its counter whenever it is switched on. It credits nothing.
class CoinMovement : public Wired<CoinMovementWiring> {
public:
    using Wired::Wired;

    void SwitchOff() { Owner().SetActive(false); }

    void OnCreate() override;
    void OnEnable() override;
};

} // namespace tarnvale::inline UI
