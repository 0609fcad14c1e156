#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarnvale {

enum class AnalyticsService {
    /// The event logger, which has a readiness check.
    Logger,
    /// The engine's custom events.
    Custom,
    /// The second analytics service.
    Second,
    /// The social network's app events.
    Social,
    /// The crash log. The event's name is the line.
    Crash,
};

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};
/// Kept in the order given.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsEvent {
    AnalyticsService service = AnalyticsService::Logger;
    std::string name;
    AnalyticsParameters parameters{};
    /// For the social network only.
    std::optional<float> valueToSum{};

    bool operator==(const AnalyticsEvent&) const = default;
};

/// The five analytics services.
class Analytics {
public:
    // The event logger's predefined parameter names.
    static constexpr const char* kItemId = "item_id";
    static constexpr const char* kItemName = "item_name";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kPrice = "price";
    static constexpr const char* kValue = "value";
    static constexpr const char* kSuccess = "success";

    virtual ~Analytics() = default;

    virtual void Send(const AnalyticsEvent& event) = 0;

    /// `done` runs on a worker thread, perhaps after the caller is gone: let it share what it writes.
    virtual void CheckLoggerReadiness(std::function<void(bool available)> done) = 0;
    /// Safe to call from any thread.
    virtual void EnableLoggerDebugOutput() = 0;

    /// `initialized` runs on the main thread, between frames.
    virtual void InitializeSocial(std::function<void()> initialized) = 0;
    virtual void ActivateSocialApp() = 0;
    virtual void SetSocialAutomaticEvents(bool enabled) = 0;
};

} // namespace tarnvale
