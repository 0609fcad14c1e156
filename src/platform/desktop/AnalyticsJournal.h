#pragma once

#include "platform/Analytics.h"
#include "platform/CallQueue.h"

#include <atomic>
#include <thread>

namespace tarnvale {

class Clock;
class DataFolder;

/// All five analytics services as one file, `events.jsonl`, a line to an event. Nothing leaves the machine.
class AnalyticsJournal : public Analytics {
public:
    /// A journal of this size becomes `events.old.jsonl`, in place of the one before.
    static constexpr std::uintmax_t kRotateBytes = 4 << 20;

    /// With `repeatable` the readiness check ends in the next pump, not whenever its thread gets to it.
    AnalyticsJournal(DataFolder& folder, const Clock& clock, bool repeatable);

    void Pump() { answers.Pump(); }

    void Send(const AnalyticsEvent& event) override;
    void CheckLoggerReadiness(std::function<void(bool)> done) override;
    void EnableLoggerDebugOutput() override { debugOutput = true; }
    void InitializeSocial(std::function<void()> initialized) override;
    // The journal has no events of its own to start or to switch off.
    void ActivateSocialApp() override {}
    void SetSocialAutomaticEvents(bool) override {}

private:
    std::error_code WriteLine(const std::string& line);

    DataFolder& folder;
    const Clock& clock;
    bool repeatable;
    bool failing = false;
    std::atomic<bool> debugOutput = false;
    CallQueue answers;
    std::jthread readinessCheck;
};

} // namespace tarnvale
