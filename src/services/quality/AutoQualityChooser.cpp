/*
 * Counts slow and fast frame rate reports against a countdown and lowers the quality a level when
 * it runs out. Each step first checks that the level is still the one set here.
 */
#include "services/quality/AutoQualityChooser.h"

#include "engine/graphics/Quality.h"
#include "engine/scene/Survivor.h"

namespace tarnvale::AutoQualityChooser {
namespace {

constexpr int kStartLevel = Quality::kLevels - 3;

} // namespace

void AutoQualityChooser::OnCreate() {
    SurviveIfFirst(InstanceNew, *this);
}

void AutoQualityChooser::OnStart() {
    counter = Owner().Get<FrameRateCounter>();
    if (setsStartLevel)
        SetQuality(kStartLevel);
    // Puts the first report one full period away: at 2 updates a second, half a second.
    counter->secondsToNextReport = 1 / counter->updateRate;
    counter->onReport.Add(*this, &AutoQualityChooser::OnFramerateUpdated);
    ResetQualityDowngradeTimer();
}

void AutoQualityChooser::OnFramerateUpdated() {
    if (!IsEnabled())
        return;
    if (IsFramerateTooLow())
        --secondsBeforeDecreasingQuality;
    else if (IsFramerateTooHigh())
        ++secondsBeforeDecreasingQuality;
    else
        ResetQualityDowngradeTimer();
    // Zero is still tolerated: from a start of 5, the sixth slow report in a row brings -1 and a
    // step down.
    if (secondsBeforeDecreasingQuality < 0)
        DecreaseQuality();
}

void AutoQualityChooser::StepQuality(int steps) {
    const int level = Quality::Current().Level();
    if (switchesOffAfterManualChange && levelSetLast && level != *levelSetLast)
        SetEnabled(false);
    else
        SetQuality(level + steps);
    ResetQualityDowngradeTimer();
}

void AutoQualityChooser::SetQuality(int level) {
    Quality::Current().SetLevel(level);
    // Read back rather than copied from the argument, so a level that the settings adjusted isn't
    // taken for a manual change.
    levelSetLast = Quality::Current().Level();
}

} // namespace tarnvale::AutoQualityChooser
