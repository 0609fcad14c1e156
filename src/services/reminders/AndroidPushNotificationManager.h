#pragma once

#include "engine/scene/Component.h"

namespace tarnvale::inline PushNotifications {

/// Leaves a reminder for each of the next seven days when the game goes away, and keeps clearing them while
/// it is played.
class AndroidPushNotificationManager : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

private:
    static inline Ref<AndroidPushNotificationManager> _instance;

    void SendNotification();
    static Sequence clearNow();

    /// Of the reminder sent last.
    int _identifier = 0;
    bool isAway = false;
};

} // namespace tarnvale::inline PushNotifications
