#pragma once

#include "platform/Analytics.h"
#include "platform/CallQueue.h"

namespace tarnvale {

/// Keeps every event in a list. Its start-up answers come at the next pump, on the pumping thread.
class RecordingAnalytics : public Analytics {
public:
    std::vector<AnalyticsEvent> events;
    /// What the readiness check will find.
    bool loggerAvailable = true;
    /// Every send throws, as a journal on a broken disk might.
    bool isBroken = false;

    int readinessChecks = 0;
    bool loggerDebugOutput = false;
    int socialInitializations = 0;
    bool socialAppActivated = false;
    bool socialAutomaticEvents = true;

    /// The names of the events that one service got, in order.
    std::vector<std::string> Names(AnalyticsService service) const;
    void Pump() { answers.Pump(); }

    void Send(const AnalyticsEvent& event) override;
    void CheckLoggerReadiness(std::function<void(bool)> done) override;
    void EnableLoggerDebugOutput() override { loggerDebugOutput = true; }
    void InitializeSocial(std::function<void()> initialized) override;
    void ActivateSocialApp() override { socialAppActivated = true; }
    void SetSocialAutomaticEvents(bool enabled) override { socialAutomaticEvents = enabled; }

private:
    CallQueue answers;
};

} // namespace tarnvale
