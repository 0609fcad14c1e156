/*
 * Carries the wait between daily rewards across sessions. A stored flag says whether a wait runs,
 * and OnStart resumes the countdown only if it is set. AfterTimerComplete clears the flag and the
 * stored keys before it tells the listeners.
 */
#include "progression/daily/RewardedTimer.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

const StoredFlag kTimerExpire{"TimerExpire"};

constexpr float kSecondsInDay = 86'400;

} // namespace

RewardedTimer::RewardedTimer(Wiring wiring)
    : Wired(std::move(wiring), "_dailyRewardBoostTime", "_dailyTime", 0.f) {}

bool RewardedTimer::TimerExpire() {
    return kTimerExpire.Get();
}

void RewardedTimer::showBooster() {
    SetLength(kSecondsInDay);
    // With no telling when the wait began, it begins now.
    if (!InitializeTimer())
        Rewind();
    canClaim = false;
    kTimerExpire.Set(true);
}

void RewardedTimer::AfterTimerComplete() {
    canClaim = true;
    kTimerExpire.Set(false);
    // Left stored, the old start would be taken up again by the next showBooster.
    DeleteKeys();
    onComplete.Raise();
    SetLength(0);
}

std::string RewardedTimer::GetRemainingTime() const {
    const Dial left = Left();
    return fmt::format("{:02}:{:02}:{:02}s", left.hours, left.minutes, left.seconds);
}

void RewardedTimer::OnStart() {
    if (TimerExpire())
        showBooster();
    else
        SetLength(0);
}

} // namespace tarnvale
