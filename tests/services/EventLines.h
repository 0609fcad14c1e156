#pragma once

#include "platform/offline/RecordingAnalytics.h"

#include <fmt/core.h>

#include <utility>

namespace tarnvale {

using Lines = std::vector<std::string>;

/// Takes the events recorded so far, each as a line such as "logger level_achieved level=5".
inline Lines TakeEventLines(RecordingAnalytics& analytics) {
    constexpr const char* kServices[] = {"logger", "custom", "second", "social", "crash"};
    Lines lines;
    for (const AnalyticsEvent& event : std::exchange(analytics.events, {})) {
        std::string line = fmt::format("{} {}", kServices[static_cast<int>(event.service)], event.name);
        for (const AnalyticsParameter& parameter : event.parameters)
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
        lines.push_back(line);
    }
    return lines;
}

} // namespace tarnvale
