/*
 * Counts down one booster on its own object, with saved keys built from its factor. Running out
 * first tells the manager to drop the entry, then deletes the keys and destroys the object; the
 * manager calls DestroyThisObject directly when it replaces a countdown.
 */
#include "progression/boosters/SpeedBoosterTimer.h"

#include "engine/scene/Object.h"
#include "progression/boosters/BoosterManagerNew.h"

#include <fmt/core.h>

namespace tarnvale {

// Part of the saved keys, so a changed format would lose the times already stored.
std::string SpeedBoosterTimer::NameFor(int factor) {
    return fmt::format("BoosterTimer-{}", factor);
}

SpeedBoosterTimer::SpeedBoosterTimer(int factor, float maxTimeInSec)
    : PersistedCountdown("TimedRewardsTime" + NameFor(factor), "MaxBoosterTimePref" + NameFor(factor),
                         maxTimeInSec),
      boosterToAdd(factor) {}

void SpeedBoosterTimer::StartBooster(bool canCheckSavedTime) {
    canClaim = false;
    if (canCheckSavedTime)
        InitializeTimer();
    else
        Rewind();
}

void SpeedBoosterTimer::ClaimReward() {
    Rewind();
    SaveTimer();
    canClaim = true;
}

void SpeedBoosterTimer::ResetBooster() {
    StartBooster(false);
    // Cleared so that the rewound time is not saved again after its keys are deleted.
    hasUnsavedTime = false;
    DeleteKeys();
}

void SpeedBoosterTimer::DestroyThisObject() {
    ResetBooster();
    Owner().Destroy();
}

std::string SpeedBoosterTimer::GetRemainingTime() const {
    return fmt::format("{:02}h {}", Left().hours, GetRemainingTimeInMint());
}

std::string SpeedBoosterTimer::GetRemainingTimeInMint() const {
    return fmt::format("{:02}m {:02}s", Left().minutes, Left().seconds);
}

void SpeedBoosterTimer::OnRanOut() {
    if (BoosterManagerNew::Instance)
        BoosterManagerNew::Instance->DeActiveBooster(boosterToAdd);
    DestroyThisObject();
}

} // namespace tarnvale
