#include "progression/free/FreeItemTimer.h"

#include <fmt/core.h>

namespace tarnvale {

FreeItemTimer::FreeItemTimer(std::string dateKey, std::string lengthKey, std::string collectedKey)
    : PersistedCountdown(std::move(dateKey), std::move(lengthKey), 0), isCollected(std::move(collectedKey)) {}

void FreeItemTimer::OnEnable() {
    InitializeTimer();
    if (isCollected.Get())
        ShowTimer();
    // An item that is free has no time left, and so shows its free look in the first frame.
    canClaim = false;
}

void FreeItemTimer::Update() {
    if (canClaim)
        return;
    const Dial left = Left();
    TimeText().text = fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
    PersistedCountdown::Update();
}

void FreeItemTimer::StartCooldown(float seconds) {
    DeleteKeys();
    SetLength(seconds);
    Rewind();
    isCollected.Set(true);
    canClaim = false;
    ShowTimer();
}

void FreeItemTimer::OnRanOut() {
    DeleteKeys();
    isCollected.Set(false);
    AfterTimeFinish();
}

} // namespace tarnvale
