#pragma once

#include <string>

namespace tarnvale {

enum class ImpactFeedback { Light, Medium, Heavy };
enum class NotificationFeedback { Success, Warning, Error };

/// The thing in the player's hand.
class Device {
public:
    static constexpr const char* kProductName = "Tarnvale";
    static constexpr const char* kAppId = "tarnvale";

    virtual ~Device() = default;

    /// Two capital letters, or empty if unknown.
    virtual std::string Region() const = 0;
    virtual char DecimalSeparator() const = 0;

    virtual void Vibrate(int milliseconds) = 0;
    virtual void PlayImpact(ImpactFeedback feedback) = 0;
    virtual void PlayNotification(NotificationFeedback feedback) = 0;

    /// Opens an http or https address in the browser. Anything else opens nothing.
    virtual void OpenLink(const std::string& url) = 0;
    /// Stops the screen from going to sleep.
    virtual void KeepAwake() = 0;
};

} // namespace tarnvale
