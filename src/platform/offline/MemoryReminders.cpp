/*
 * Keeps channels and waiting reminders in plain lists, with identifiers that count up from lastId
 * and are not reused after a cancel.
 */
#include "platform/offline/MemoryReminders.h"

namespace tarnvale {

void MemoryReminders::RegisterChannel(const ReminderChannel& channel) {
    // Registering a known channel again replaces it and moves it to the end.
    std::erase_if(channels, [&](const ReminderChannel& known) { return known.id == channel.id; });
    channels.push_back(channel);
}

int MemoryReminders::Send(const Reminder& reminder, const std::string& channelId) {
    scheduled.push_back({++lastId, channelId, reminder});
    return lastId;
}

void MemoryReminders::Cancel(int id) {
    std::erase_if(scheduled, [id](const Scheduled& entry) { return entry.id == id; });
}

} // namespace tarnvale
