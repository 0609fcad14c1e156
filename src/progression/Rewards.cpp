/*
 * Works out rewards and progress displays for the panels.
 */
#include "progression/Rewards.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace tarnvale {

Money PercentOfUpgradesAverage(int percent) {
    // A negative percentage pays nothing instead of taking money away.
    return Money::Multiply(Money::Division(GameManagerNew::Instance->GetUpgradesAverage(), 100),
                           std::max(percent, 0));
}

float BarFraction(int reached, int whole) {
    // 3 of 15 gives 0.2 and 20 of 15 gives 1. Without the casts, integer division would turn 0.2
    // into 0.
    return whole > 0 ? std::clamp(static_cast<float>(reached) / static_cast<float>(whole), 0.f, 1.f) : 0;
}

std::string BarText(int reached, int whole) {
    return fmt::format("{}/{}", reached, whole);
}

void CloseIfShown(BasePanel& panel) {
    if (panel.Owner().IsOn())
        panel.ClosePanel();
}

} // namespace tarnvale
