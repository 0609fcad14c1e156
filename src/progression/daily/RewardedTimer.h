#pragma once

#include "engine/ui/Text.h"
#include "progression/timers/PersistedCountdown.h"

namespace tarnvale {

struct RewardedTimerWiring {
    Ref<Text> currentTime;
};

/// The 24 hours between two daily rewards. It sits on an object that is always on, not in the panel.
class RewardedTimer : public Wired<RewardedTimerWiring, PersistedCountdown> {
public:
    explicit RewardedTimer(Wiring wiring);

    Event<> onComplete;

    /// Whether a wait runs, by the store's word.
    static bool TimerExpire();
    /// Resumes the stored wait, or begins one if none is stored.
    void showBooster();
    /// Ends the wait.
    void AfterTimerComplete();
    /// "23:59:59s"
    std::string GetRemainingTime() const;

    void OnStart() override;

private:
    void OnRanOut() override { AfterTimerComplete(); }
    void ShowTime() override { currentTime->text = GetRemainingTime(); }
};

} // namespace tarnvale
