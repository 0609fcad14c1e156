/*
 * Raises the session count on creation and tests the raised value, so the current launch already
 * counts.
 */
#include "services/reminders/PushNotificationManager.h"

#include "core/state/Stored.h"
#include "core/tuning/Preferences.h"

namespace tarnvale::inline Sdks_Integration {
namespace {

constexpr int kFirstLaunchWithReminders = 2;

} // namespace

void PushNotificationManager::OnCreate() {
    Preferences& preferences = Preferences::Instance();
    // A negative stored count becomes 0, so this launch counts as 1.
    preferences.SetSession_count(std::clamp(preferences.session_count, 0, kLargestCount) + 1);
    if (preferences.session_count >= kFirstLaunchWithReminders)
        notificationScript->SetActive(true);
}

} // namespace tarnvale::inline Sdks_Integration
