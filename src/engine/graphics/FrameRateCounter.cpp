/*
 * Averages the frame rate between reports: each update adds one frame and its real duration, and a
 * report divides the totals and clears them.
 */
#include "engine/graphics/FrameRateCounter.h"

#include "engine/time/Time.h"

namespace tarnvale {

void FrameRateCounter::Update() {
    ++frames;
    elapsed += Time::RealDelta();
    secondsToNextReport -= Time::RealDelta();
    // The second test avoids dividing by zero when no real time has passed.
    if (secondsToNextReport > 0 || elapsed <= 0)
        return;
    frameRate = static_cast<float>(std::exchange(frames, 0)) / std::exchange(elapsed, 0.f);
    secondsToNextReport = 1 / updateRate;
    onReport.Raise();
}

} // namespace tarnvale
