#pragma once

#include "platform/offline/MemoryReminders.h"

#include <functional>

namespace tarnvale {

class DataFolder;

/// Reminders kept in `reminders.json`. One is raised only if the game is still running at its fire time.
class DesktopReminders : public MemoryReminders {
public:
    using Raise = std::function<void(const Reminder&)>;

    /// Puts it on the desktop, through `notify-send`.
    static void RaiseOnDesktop(const Reminder& reminder);

    /// `raise` may be empty.
    DesktopReminders(DataFolder& folder, const Clock& clock, Raise raise);

    void RaiseDue();

    int Send(const Reminder& reminder, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    void Load();
    void Save();
    /// Returns those that it took off the list.
    std::vector<Scheduled> TakeDue();

    DataFolder& folder;
    const Clock& clock;
    Raise raise;
};

} // namespace tarnvale
