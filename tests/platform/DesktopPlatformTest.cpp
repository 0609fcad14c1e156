#include "platform/desktop/DesktopPlatform.h"
#include "platform/FakeProgram.h"
#include "platform/desktop/Folders.h"
#include "platform/offline/OfflinePlatform.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <clocale>

namespace tarnvale {
namespace {

class DesktopPlatformTest : public testing::Test {
protected:
    TempFolder temp;
    ManualClock clock;
    RecordingAudio audio;
    // Declared last, since it takes the folder's path and the addresses of the clock and the
    // audio, which must exist before it and outlive each platform.
    DesktopPlatform::Options options{
        .dataFolder = temp.Path(), .clock = &clock, .audio = &audio, .scripted = true};
};

TEST_F(DesktopPlatformTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    std::optional<DesktopPlatform> first(options);
    EXPECT_THROW(DesktopPlatform{options}, AlreadyRunning);
    // The failed start must leave the first platform in place as the current one.
    EXPECT_EQ(&Platform::Current().store, &first->SaveStore());
    first.reset();
    EXPECT_THROW(Platform::Current(), std::logic_error);
    EXPECT_NO_THROW(DesktopPlatform{options});
}

TEST_F(DesktopPlatformTest, TheNewestPlatformStaysCurrentWhenAnOlderOneEnds) {
    std::optional<DesktopPlatform> older(options);
    const OfflinePlatform newer;
    // An ending platform may clear the current one only if that is still itself.
    older.reset();
    EXPECT_EQ(&Platform::Current().store, &newer.store);
}

TEST_F(DesktopPlatformTest, NothingIsWrittenAfterSavingStops) {
    DesktopPlatform desktop(options);
    desktop.StopSaving();
    Platform& platform = Platform::Current();
    platform.store.SetInt("level", 1);
    platform.store.Flush();
    platform.analytics.Send({AnalyticsService::Logger, "event"});
    platform.reminders.Send({}, "push");
    // Checked while the platform is still open, so neither starting it nor guarding against a
    // second copy may have left a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST_F(DesktopPlatformTest, AScriptedFrameWaitsForAnOpenRequest) {
    const LoopbackHttpServer server(LoopbackHttpServer::Pages{{"/", {.body = "hello"}}});
    DesktopPlatform desktop(options);
    const Http::Request request = Platform::Current().http.Get(server.Url("/"));
    // A single call with no time to pass: it must wait for the answer, as the value is read right
    // after it.
    desktop.Pump(0);
    EXPECT_EQ(request->value().body, "hello");
}

TEST_F(DesktopPlatformTest, FilesAreTheSameUnderALocaleWithADecimalComma) {
    const auto play = [this](const std::string& name) {
        options.dataFolder = temp / name;
        // Ends with the lambda, so the files are finished before they are compared and the next
        // run can start. The manual clock stands still, so both runs see the same time.
        const DesktopPlatform desktop(options);
        Platform& platform = Platform::Current();
        platform.store.SetFloat("speed", 1234.5f);
        platform.store.Flush();
        platform.analytics.Send({AnalyticsService::Logger, "paid", {{"value", 1234.5}}});
        return platform.device.DecimalSeparator();
    };
    const ScopedVariable plain("LC_ALL", "C");
    EXPECT_EQ(play("plain"), '.');

    // Builds the locale in the temporary folder, so the test does not depend on which ones the
    // machine has installed. LOCPATH then tells the C library where to look.
    ASSERT_EQ(
        std::system(fmt::format("localedef -i de_DE -f ISO-8859-1 '{}'", (temp / "de_DE").string()).c_str()),
        0);
    const ScopedVariable locales("LOCPATH", temp.Path());
    const ScopedVariable german("LC_ALL", "de_DE");
    // Changing the variables is not enough: the process takes up the locale only with this call.
    // The comma expected below proves that it did.
    ASSERT_TRUE(std::setlocale(LC_ALL, ""));
    EXPECT_EQ(play("german"), ',');
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_ALL, "C");

    EXPECT_TRUE(temp.Read("german/save.db") == temp.Read("plain/save.db"));
    EXPECT_EQ(temp.Read("german/events.jsonl"), temp.Read("plain/events.jsonl"));
}

TEST(DesktopDeviceTest, TakesItsRegionFromTheLocaleName) {
    const ScopedVariable language("LANG", "en_GB.UTF-8");
    const ScopedVariable messages("LC_MESSAGES", "");
    // An empty LC_ALL counts as unset, and so does the empty LC_MESSAGES, which leaves LANG and
    // "GB". A name without a region gives an empty one and does not fall back to LANG.
    const std::pair<const char*, const char*> cases[]{{"", "GB"},           {"de_AT", "AT"},
                                                      {"fr_BE@euro", "BE"}, {"fil_PH.UTF-8", "PH"},
                                                      {"C.UTF-8", ""},      {"en_", ""}};
    for (const auto& [name, region] : cases) {
        const ScopedVariable all("LC_ALL", name);
        EXPECT_EQ(DesktopDevice().Region(), region) << name;
    }
}

TEST(DesktopDeviceTest, OpensOnlyWebAddresses) {
    const FakeProgram browser("xdg-open");
    DesktopDevice device;
    // A bare "--help" would reach the browser program as an option, and a file address would open
    // something local.
    for (const char* url : {"", "tarnvale", "--help", "file:///etc/passwd", "https://example.org/?a&b"})
        device.OpenLink(url);
    // One pair of brackets shows a single launch, and the address arrives whole although a shell
    // would split it at the "&".
    EXPECT_EQ(browser.Arguments(), "[https://example.org/?a&b]");
}

TEST(SystemClockTest, TheOffsetIsThatOfTheMomentAskedAbout) {
    using namespace std::chrono;
    // The rule is spelled out, so no time zone database is needed: five hours behind UTC, with
    // summer time from the second Sunday in March to the first in November. In this notation,
    // hours west of UTC are positive.
    const ScopedVariable zone("TZ", "EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(SystemClock().UtcOffset(sys_days(2030y / January / 1)), -5h);
    EXPECT_EQ(SystemClock().UtcOffset(sys_days(2030y / July / 1)), -4h);
}

TEST(FoldersTest, TheDataFolderFollowsTheXdgRules) {
    const ScopedVariable home("HOME", "/home/player");
    // The variable counts only if it holds an absolute path. Empty or relative, it gives way to
    // the default below HOME.
    for (const auto& [dataHome, expected] : {std::pair{"/data", "/data/tarnvale"},
                                             {"", "/home/player/.local/share/tarnvale"},
                                             {"relative", "/home/player/.local/share/tarnvale"}}) {
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(DefaultDataFolder(), expected);
    }
}

} // namespace
} // namespace tarnvale
