#pragma once

#include "platform/Device.h"

#include <vector>

namespace tarnvale {

/// A device that is wherever it is told to be, and remembers what it was asked to do.
class RecordingDevice : public Device {
public:
    std::string region = "US";
    char decimalSeparator = '.';

    /// In milliseconds.
    std::vector<int> vibrations;
    std::vector<ImpactFeedback> impacts;
    std::vector<NotificationFeedback> notifications;
    std::vector<std::string> openedLinks;
    bool keptAwake = false;

    std::string Region() const override { return region; }
    char DecimalSeparator() const override { return decimalSeparator; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void PlayImpact(ImpactFeedback feedback) override { impacts.push_back(feedback); }
    void PlayNotification(NotificationFeedback feedback) override { notifications.push_back(feedback); }
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    void KeepAwake() override { keptAwake = true; }
};

} // namespace tarnvale
