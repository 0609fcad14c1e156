/*
 * Schedules a week of reminders when the game is paused or quits, and cancels them over and over
 * while it runs. Pausing registers the channel and sends the set; clearNow, started in OnStart,
 * removes whatever is still waiting. A stored day counter moves on at the start and at every pause
 * and return.
 */
#include "services/reminders/AndroidPushNotificationManager.h"

#include "core/state/Stored.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Survivor.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Reminders.h"
#include "platform/Store.h"

namespace tarnvale::inline PushNotifications {
namespace {

constexpr float kClearInterval = 0.5f;
// In day order, as pointers to members, so each text is read from Preferences when its reminder is
// sent. The number of days follows from this list.
constexpr std::array kTextOfDay{&Preferences::notification_1, &Preferences::notification_2,
                                &Preferences::notification_3, &Preferences::notification_4,
                                &Preferences::notification_5, &Preferences::notification_6,
                                &Preferences::notification_7};
constexpr int kDays = kTextOfDay.size();

const ReminderChannel kChannel{"push", "reminder", "Reminds the player to play the game",
                               ReminderChannel::Importance::High};
const StoredInt kDayPassed{"dayPassedAndroid", 1};

void SavingAndReadingDays() {
    // Steps through 1 to 7 and round again: 3 % 7 + 1 is 4, and 7 % 7 + 1 is 1.
    kDayPassed.Set(kDayPassed.GetWithin(1, kDays) % kDays + 1);
    Platform::Current().store.Flush();
}

} // namespace

void AndroidPushNotificationManager::OnCreate() {
    SurviveIfFirst(_instance, *this);
}

void AndroidPushNotificationManager::OnStart() {
    SavingAndReadingDays();
    Run(clearNow());
}

void AndroidPushNotificationManager::OnPause(bool isPaused) {
    // Remembered for OnQuit, which would otherwise send a second set after the one sent on
    // pausing.
    isAway = isPaused;
    // This identifier belongs to the last reminder sent, the one for day seven. The others are
    // left to clearNow.
    Platform::Current().reminders.Cancel(_identifier);
    SavingAndReadingDays();
    if (isPaused) {
        // The channel has to exist before the reminders are sent, as Android shows nothing on an
        // unknown one.
        CreateNotificationChannel();
        SendNotification();
    }
}

void AndroidPushNotificationManager::OnQuit() {
    // A game that is closed from the background has left its reminders already.
    if (!isAway)
        SendNotification();
}

void AndroidPushNotificationManager::CreateNotificationChannel() {
    Platform::Current().reminders.RegisterChannel(kChannel);
}

void AndroidPushNotificationManager::SendNotification() {
    // Day 1 uses the first text and is due 24 hours from now; day 7 uses the last and is due after
    // 168 hours.
    for (int day = 1; day <= kDays; ++day)
        OneTimeWithActionsInAndriod(Device::kProductName, std::chrono::days(day),
                                    Preferences::Instance().*kTextOfDay[day - 1]);
}

void AndroidPushNotificationManager::OneTimeWithActionsInAndriod(std::string title,
                                                                 std::chrono::milliseconds MiliSeconds,
                                                                 std::string Message) {
    Platform& platform = Platform::Current();
    // Each call overwrites the identifier of the one before.
    _identifier = platform.reminders.Send({.title = std::move(title),
                                           .text = std::move(Message),
                                           .smallIcon = "app_icon",
                                           .largeIcon = "app_icon_large",
                                           .color = {1, 1, 1, 1},
                                           .fireTime = platform.clock.Now() + MiliSeconds},
                                          kChannel.id);
}

Sequence AndroidPushNotificationManager::clearNow() {
    // Has no end of its own. The first pass cancels at once, which clears reminders left by the
    // previous session.
    while (true) {
        Platform::Current().reminders.CancelAll();
        co_await Seconds(kClearInterval);
    }
}

} // namespace tarnvale::inline PushNotifications
