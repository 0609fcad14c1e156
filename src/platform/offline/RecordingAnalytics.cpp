/*
 * Records events as they are sent, while the answers to the start-up calls wait in a queue until
 * the next pump.
 */
#include "platform/offline/RecordingAnalytics.h"

#include <stdexcept>

namespace tarnvale {

std::vector<std::string> RecordingAnalytics::Names(AnalyticsService service) const {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events)
        if (event.service == service)
            names.push_back(event.name);
    return names;
}

void RecordingAnalytics::Send(const AnalyticsEvent& event) {
    if (isBroken)
        throw std::runtime_error("the analytics are broken");
    events.push_back(event);
}

void RecordingAnalytics::CheckLoggerReadiness(std::function<void(bool)> done) {
    ++readinessChecks;
    // The flag is read when the answer runs, so a change made between this call and the pump still
    // counts.
    answers.Post([this, done] { Notify(done, loggerAvailable); });
}

void RecordingAnalytics::InitializeSocial(std::function<void()> initialized) {
    ++socialInitializations;
    answers.Post(std::move(initialized));
}

} // namespace tarnvale
