/*
 * Reaches the task through a weak pointer, so a handle may outlast its task.
 */
#include "engine/time/Timer.h"

#include "engine/time/Scheduler.h"

namespace tarnvale {

void Timer::Cancel() {
    if (const auto held = task.lock())
        held->ended = true;
}

bool Timer::IsPending() const {
    const auto held = task.lock();
    return held && held->IsLive();
}

} // namespace tarnvale
