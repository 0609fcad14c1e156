#include "progression/free/FreeItemTimer.h"

#include <fmt/core.h>

namespace tarnvale {

FreeItemTimer::FreeItemTimer(std::string dateKey, std::string lengthKey, std::string collectedKey)
    : PersistedCountdown(std::move(dateKey), std::move(lengthKey), 0), isCollected(std::move(collectedKey)) {}

void FreeItemTimer::ButtonClick() {
    ResetGemsTime();
    TimeInitialize();
    Rewind();
    isCollected.Set(true);
    canClaim = false;
    ShowTimer();
}

void FreeItemTimer::AfterTimeFinish() {
    isCollected.Set(false);
    ShowFree(true);
}

std::string FreeItemTimer::GetRemainingTime() const {
    const Dial left = Left();
    return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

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
    TimeText().text = GetRemainingTime();
    PersistedCountdown::Update();
}

void FreeItemTimer::OnRanOut() {
    ResetGemsTime();
    AfterTimeFinish();
}

} // namespace tarnvale
