#pragma once

#include "engine/scene/Component.h"

#include <chrono>
#include <string>

namespace tarnvale::inline PushNotifications {

/// Leaves a reminder for each of the next seven days when the game goes away, and keeps clearing them while
/// it is played.
class AndroidPushNotificationManager : public Component {
public:
    static void CreateNotificationChannel();
    /// The whole week.
    void SendNotification();
    /// One reminder, that long from now.
    void OneTimeWithActionsInAndriod(std::string title, std::chrono::milliseconds MiliSeconds,
                                     std::string Message);

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

private:
    static inline Ref<AndroidPushNotificationManager> _instance;

    static Sequence clearNow();

    /// Of the reminder sent last.
    int _identifier = 0;
    bool isAway = false;
};

} // namespace tarnvale::inline PushNotifications
