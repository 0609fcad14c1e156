#pragma once

#include "platform/Device.h"

#include <memory>

namespace tarnvale {

/// The desktop as a device: its locale, its browser, and the first controller that can rumble.
class DesktopDevice : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    std::string Region() const override { return region; }
    char DecimalSeparator() const override { return decimalSeparator; }
    void Vibrate(int milliseconds) override;
    void PlayImpact(ImpactFeedback feedback) override;
    void PlayNotification(NotificationFeedback feedback) override;
    void OpenLink(const std::string& url) override;
    void KeepAwake() override;

private:
    class Rumble;

    std::string region;
    char decimalSeparator;
    std::unique_ptr<Rumble> rumble;
};

} // namespace tarnvale
