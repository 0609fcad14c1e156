#pragma once

#include "engine/graphics/FrameRateCounter.h"

#include <optional>

namespace tarnvale::AutoQualityChooser {

/// Rates are in frames per second.
struct AutoQualityChooserWiring {
    /// Once anything else has changed the quality, the chooser switches itself off.
    bool switchesOffAfterManualChange = true;
    /// Play starts at the third level from the top.
    bool setsStartLevel = true;
    /// A report below this is slow.
    float minimumFramerate = 20;
    /// A report above this is fast, and makes up for a slow one.
    float maxAcceptableFramerate = 25;
    /// How many slow reports it puts up with.
    int countdownStart = 5;
};

/// Lowers the render quality a step after a run of slow reports from the `FrameRateCounter` on its object.
class AutoQualityChooser : public Wired<AutoQualityChooserWiring> {
public:
    using Wired::Wired;

    static inline Ref<AutoQualityChooser> InstanceNew;

    void DecreaseQuality() { StepQuality(-1); }
    void IncreaseQuality() { StepQuality(1); }
    void ResetQualityDowngradeTimer() { secondsBeforeDecreasingQuality = countdownStart; }
    bool IsFramerateTooLow() const { return counter->FrameRate() < minimumFramerate; }
    bool IsFramerateTooHigh() const { return counter->FrameRate() > maxAcceptableFramerate; }

    void OnCreate() override;
    void OnStart() override;

private:
    void OnFramerateUpdated();
    void StepQuality(int steps);
    void SetQuality(int level);

    Ref<FrameRateCounter> counter;
    int secondsBeforeDecreasingQuality = 0;
    std::optional<int> levelSetLast;
};

} // namespace tarnvale::AutoQualityChooser
