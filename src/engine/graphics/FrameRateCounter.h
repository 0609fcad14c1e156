#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

/// Reports the real frame rate at a steady interval.
class FrameRateCounter : public Component {
public:
    /// Reports per second.
    float updateRate = 1;
    float secondsToNextReport = 1;
    Event<> onReport;

    /// Frames per second, as last reported.
    float FrameRate() const { return frameRate; }

    void Update() override;

private:
    float frameRate = 0;
    float elapsed = 0;
    int frames = 0;
};

} // namespace tarnvale
