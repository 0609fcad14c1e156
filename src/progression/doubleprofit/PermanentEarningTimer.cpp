/*
 * Counts the double-profit bonus down and tells PermanentEarningBonus when it ends. A wait is
 * either begun by StartTimer or taken up from the store in OnEnable.
 */
#include "progression/doubleprofit/PermanentEarningTimer.h"

#include "engine/scene/Object.h"
#include "progression/doubleprofit/PermanentEarningBonus.h"

#include <fmt/core.h>

namespace tarnvale {

PermanentEarningTimer::PermanentEarningTimer(Wiring wiring)
    : Wired(std::move(wiring), "_boosterRewardTime", "_maxEarningBoosterTime", float{kDefaultSeconds}) {}

void PermanentEarningTimer::StartTimer(int updatedTime) {
    SetLength(static_cast<float>(updatedTime > 0 ? updatedTime : kDefaultSeconds));
    Rewind();
    // Saved before the object is switched on, because that can run OnEnable, which reads the
    // stored wait.
    SaveTimer();
    Owner().SetActive(true);
    canClaim = false;
}

void PermanentEarningTimer::OnEnable() {
    InitializeTimer();
    canClaim = false;
}

void PermanentEarningTimer::OnRanOut() {
    Owner().SetActive(false);
    remainingTime = 0;
    if (PermanentEarningBonus::Instance)
        PermanentEarningBonus::Instance->StopEarningBooster();
}

void PermanentEarningTimer::ShowTime() {
    // Hours aren't needed: a first grant and its extension come to 300 + 900 seconds, or 20
    // minutes.
    timerText->text = fmt::format("{:02}:{:02}s", Left().minutes, Left().seconds);
}

} // namespace tarnvale
