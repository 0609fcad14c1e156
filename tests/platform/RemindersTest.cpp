/*
 * Checks that reminders are kept in reminders.json from one launch to the next, are raised at
 * their time, and reach the desktop as plain text. A launch is a new DesktopReminders over the
 * same folder and clock, and what it raises is collected in one string.
 */
#include "platform/FakeProgram.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopReminders.h"
#include "platform/offline/ManualClock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tarnvale {
namespace {

using nlohmann::json;
using std::chrono::days;

class RemindersTest : public testing::Test {
protected:
    DesktopReminders Launch() {
        return {folder, clock, [this](const Reminder& reminder) { raised += reminder.text; }};
    }
    int SendIn(Reminders& reminders, int dayCount) {
        return reminders.Send(
            {.title = "Title", .text = std::to_string(dayCount), .fireTime = clock.Now() + days(dayCount)},
            "push");
    }
    json File() const { return json::parse(temp.Read("reminders.json")); }

    TempFolder temp;
    DataFolder folder{temp.Path()};
    ManualClock clock;
    std::string raised;
};

TEST_F(RemindersTest, OutliveALaunchAndAreRaisedOnceIfTheGameIsThere) {
    DesktopReminders first = Launch();
    SendIn(first, 1);
    SendIn(first, 2);
    const int lastId = SendIn(first, 3);
    EXPECT_EQ(File().at(0), json::parse(R"({"id": 1, "channel": "push", "title": "Title", "text": "1",
                                            "fireTime": "2030-01-02T12:00:00Z"})"));

    clock.Advance(days(1));
    DesktopReminders second = Launch();
    EXPECT_GT(SendIn(second, 7), lastId);
    second.Cancel(lastId);
    // Reminder 1 fell due between the launches and is dropped without being raised. With 3
    // cancelled and 7 added, 2 and 7 remain.
    EXPECT_EQ(File().size(), 2u);
    clock.Advance(days(3));
    // It is now day 4. Reminder 2 was due on day 2 and is raised once, while 7 waits for day 8.
    second.RaiseDue();
    second.RaiseDue();
    EXPECT_EQ(raised, "2");

    second.CancelAll();
    EXPECT_EQ(File(), json::array());
}

TEST_F(RemindersTest, ADamagedFileIsReplaced) {
    // Cut-off JSON, JSON that is no list, an entry without its fields, the largest int as id,
    // which leaves no higher one to give out, and a 30th of February. Numbering then starts again
    // at 1.
    for (
        const char* damaged :
        {"[{", "7", R"([{"id": 1}])",
         R"([{"id": 2147483647, "channel": "", "title": "", "text": "", "fireTime": "2031-01-01T00:00:00Z"}])",
         R"([{"id": 1, "channel": "", "title": "", "text": "", "fireTime": "2031-02-30T00:00:00Z"}])"}) {
        temp.Write("reminders.json", damaged);
        DesktopReminders reminders = Launch();
        EXPECT_EQ(SendIn(reminders, 1), 1) << damaged;
        EXPECT_EQ(File().size(), 1u) << damaged;
    }
}

TEST_F(RemindersTest, ATextReachesTheDesktopAsNeitherOptionNorCommand) {
    // Has to exist before the call, since it changes the PATH on which notify-send is looked up.
    const FakeProgram notifySend("notify-send");
    DesktopReminders::RaiseOnDesktop({.title = "--help", .text = "$(true); 'a b'"});
    EXPECT_EQ(notifySend.Arguments(), "[--app-name][Tarnvale][--][--help][$(true); 'a b']");
}

} // namespace
} // namespace tarnvale
