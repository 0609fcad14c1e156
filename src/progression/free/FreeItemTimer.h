#pragma once

#include "engine/ui/Text.h"
#include "progression/timers/PersistedCountdown.h"

namespace tarnvale {

/// The cooldown of something that the player may take for nothing now and then.
class FreeItemTimer : public PersistedCountdown {
public:
    /// The item has been taken: starts the wait.
    virtual void ButtonClick();
    /// Takes up the length that a new wait has.
    virtual void TimeInitialize() = 0;
    /// Forgets the stored wait.
    void ResetGemsTime() const { DeleteKeys(); }
    /// Shows the countdown in place of the free look.
    void ShowTimer() { ShowFree(false); }
    /// Makes the item free again.
    void AfterTimeFinish();
    /// "00:59:59"
    std::string GetRemainingTime() const;

    void OnEnable() override;
    void Update() override;
    void OnFocus(bool hasFocus) override { SaveOrRestore(!hasFocus); }
    void OnPause(bool isPaused) override { SaveOrRestore(isPaused); }

protected:
    FreeItemTimer(std::string dateKey, std::string lengthKey, std::string collectedKey);

private:
    virtual Text& TimeText() const = 0;
    virtual void ShowFree(bool isFree) = 0;
    void OnRanOut() override;

    StoredFlag isCollected;
};

} // namespace tarnvale
