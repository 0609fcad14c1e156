#pragma once

#include "progression/timers/PersistedCountdown.h"

namespace tarnvale {

/// The countdown of the running shop boosters of one factor. The booster manager makes it, on an object
/// of its own that ends with it.
class SpeedBoosterTimer : public PersistedCountdown {
public:
    /// "BoosterTimer-2", which is also the ending of its two keys.
    static std::string NameFor(int factor);

    SpeedBoosterTimer(int factor, float maxTimeInSec);

    const int boosterToAdd;

    /// Starts from the stored time, or else from its full length.
    void StartBooster(bool canCheckSavedTime);
    /// Stops, with the full length on the clock and in the store.
    void ClaimReward();
    /// Forgets the stored time and runs from its full length.
    void ResetBooster();
    /// Forgets the stored time and leaves the scene.
    void DestroyThisObject();
    /// "01h 30m 00s"
    std::string GetRemainingTime() const;
    /// "30m 00s"
    std::string GetRemainingTimeInMint() const;

private:
    void OnRanOut() override;
};

} // namespace tarnvale
