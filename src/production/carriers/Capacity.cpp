/*
 * Derives capacities from the hiring level and formats counts for display.
 */
#include "production/carriers/Capacity.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace tarnvale {

int CapacityAtHiringLevel(int onStart, int added) {
    // Adding as double keeps a large sum from overflowing before it is saturated. Level 3, a start
    // of 5 and 2 added give 10.
    return SaturateToInt(static_cast<double>(GameManagerNew::Instance->countIndex) + onStart + added);
}

void ShowCount(const Ref<Text>& text, int count, int capacity) {
    if (text)
        text->text = fmt::format("{}/{}", count, capacity);
}

void ShowCarrierCount(const Ref<Text>& text, int count) {
    ShowCount(text, count, CapacityAtHiringLevel(Preferences::Instance().pickersCapacityOnStart));
}

} // namespace tarnvale
