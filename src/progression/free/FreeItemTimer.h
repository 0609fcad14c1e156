#pragma once

#include "engine/ui/Text.h"
#include "progression/timers/PersistedCountdown.h"

namespace tarnvale {

/// The cooldown of something that the player may take for nothing now and then.
class FreeItemTimer : public PersistedCountdown {
public:
    void OnEnable() override;
    void Update() override;
    void OnFocus(bool hasFocus) override { SaveOrRestore(!hasFocus); }
    void OnPause(bool isPaused) override { SaveOrRestore(isPaused); }

protected:
    FreeItemTimer(std::string dateKey, std::string lengthKey, std::string collectedKey);

    void StartCooldown(float seconds);

    virtual Text& TimeText() const = 0;
    /// Shows the countdown in place of the free look.
    virtual void ShowTimer() = 0;
    /// Shows the free look.
    virtual void AfterTimeFinish() = 0;

private:
    void OnRanOut() override;

    StoredFlag isCollected;
};

} // namespace tarnvale
