#pragma once

#include "platform/Clock.h"

#include <array>
#include <string>

namespace tarnvale {

struct ReminderChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name{};
    std::string description{};
    Importance importance = Importance::Default;
};

struct Reminder {
    std::string title{};
    std::string text{};
    std::string smallIcon{};
    std::string largeIcon{};
    /// Red, green, blue and alpha.
    std::array<float, 4> color{};
    Moment fireTime{};
};

/// The device's local notifications.
class Reminders {
public:
    virtual ~Reminders() = default;

    virtual void RegisterChannel(const ReminderChannel& channel) = 0;
    /// Schedules one showing and returns its identifier, never 0. The channel need not be registered.
    virtual int Send(const Reminder& reminder, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    /// Both those scheduled and those on display. Cheap when there are none.
    virtual void CancelAll() = 0;
};

} // namespace tarnvale
