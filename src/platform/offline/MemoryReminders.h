#pragma once

#include "platform/Reminders.h"

#include <vector>

namespace tarnvale {

/// The reminders that are waiting, in memory. None is ever shown.
class MemoryReminders : public Reminders {
public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Reminder reminder;
    };

    std::vector<ReminderChannel> channels;
    /// In the order sent.
    std::vector<Scheduled> scheduled;

    void RegisterChannel(const ReminderChannel& channel) override;
    int Send(const Reminder& reminder, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override { scheduled.clear(); }

protected:
    int lastId = 0;
};

} // namespace tarnvale
