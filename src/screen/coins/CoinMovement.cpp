/*
 * Staggers the coins' speeds once, then restarts all of them at each switch-on and goes off by
 * itself.
 */
#include "screen/coins/CoinMovement.h"

namespace tarnvale::inline UI {

void CoinMovement::OnCreate() {
    for (const auto& coin : coins) {
        coin->ChangeSpeed(startSpeed);
        // With the defaults: 500, 550, 600.
        startSpeed += addSpeed;
    }
}

void CoinMovement::OnEnable() {
    for (const auto& coin : coins)
        coin->Owner().SetActive(true);
    After(static_cast<float>(disableTime), [this] { SwitchOff(); });
}

} // namespace tarnvale::inline UI
