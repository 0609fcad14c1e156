/*
 * Checks when the daily reminders are scheduled and cleared as the app is paused, resumed, quit
 * and started again. Launch adds the reminder component on an inactive object and hands that
 * object to the launch manager. The scheduled list is read straight from the platform, so it can
 * be checked after a relaunch too.
 */
#include "core/tuning/Preferences.h"
#include "services/reminders/AndroidPushNotificationManager.h"
#include "services/reminders/PushNotificationManager.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

class ReminderScheduleTest : public EngineFixture {
protected:
    void Launch() {
        Object& reminders = Root().AddChild("reminders").SetActive(false);
        reminders.Add<AndroidPushNotificationManager>();
        Root().AddChild("launches").Add<PushNotificationManager>({.notificationScript = reminders});
        RunFor(1);
    }

    const std::vector<MemoryReminders::Scheduled>& scheduled = platform.reminders.scheduled;
};

TEST_F(ReminderScheduleTest, FromTheSecondLaunchOnLeavingSetsAWeekOfRemindersAndComingBackClearsThem) {
    Launch();
    Relaunch();
    // Quitting the first launch must leave nothing scheduled.
    EXPECT_TRUE(scheduled.empty());

    Launch();
    engine->SetPaused(true);
    ASSERT_EQ(scheduled.size(), 7u);
    EXPECT_EQ(scheduled.front().reminder.fireTime, platform.clock.Now() + std::chrono::days(1));
    EXPECT_EQ(scheduled.back().reminder.fireTime, platform.clock.Now() + std::chrono::days(7));
    EXPECT_EQ(scheduled.back().reminder.text, Preferences::Instance().notification_7);

    engine->SetPaused(false);
    // The clearing is given a little over half a second after the return.
    RunFor(0.55f);
    EXPECT_TRUE(scheduled.empty());
    Relaunch();
    // Quitting without a pause first sets the week of reminders as well.
    EXPECT_EQ(scheduled.size(), 7u);
}

TEST_F(ReminderScheduleTest, QuittingFromTheBackgroundLeavesOneReminderADay) {
    platform.store.SetInt("session_count", 5);
    // The start raises this to 7 and the pause past 7, from where it begins again at 1.
    platform.store.SetInt("dayPassedAndroid", 6);
    Launch();
    engine->SetPaused(true);
    Relaunch();
    // Both the pause and the quit set reminders, so a second set that did not replace the first
    // would make 14.
    EXPECT_EQ(scheduled.size(), 7u);
    EXPECT_EQ(platform.store.GetInt("dayPassedAndroid"), 1) << "a start and a pause take it past 7";
}

} // namespace
} // namespace tarnvale
