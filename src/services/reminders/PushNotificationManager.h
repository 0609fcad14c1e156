#pragma once

#include "engine/scene/Object.h"

namespace tarnvale::inline Sdks_Integration {

struct PushNotificationManagerWiring {
    /// The object that carries the `AndroidPushNotificationManager`. It starts switched off.
    Ref<Object> notificationScript;
};

/// Counts the launches, and switches the reminders on from the second.
class PushNotificationManager : public Wired<PushNotificationManagerWiring> {
public:
    using Wired::Wired;

    void OnCreate() override;
};

} // namespace tarnvale::inline Sdks_Integration
