#pragma once

#include "engine/ui/Text.h"
#include "progression/timers/PersistedCountdown.h"

namespace tarnvale {

struct PermanentEarningTimerWiring {
    Ref<Text> timerText;
};

/// The countdown of the double-profit bonus. Its object starts off, and is on only while the bonus runs.
class PermanentEarningTimer : public Wired<PermanentEarningTimerWiring, PersistedCountdown> {
public:
    static constexpr int kDefaultSeconds = 300;

    explicit PermanentEarningTimer(Wiring wiring);

    /// Runs for so many seconds from now; for the default length if that is 0 or less.
    void StartTimer(int updatedTime);

    void OnEnable() override;
    void OnPause(bool isPaused) override { SaveOrRestore(isPaused); }

private:
    void OnRanOut() override;
    void ShowTime() override;
};

} // namespace tarnvale
