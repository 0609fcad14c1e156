/*
 * Sends analytics events through the static functions of AnalyticEvents and compares what the
 * recording services received, line by line and in order. Start creates the instance those
 * functions work through, and one frame must pass before the logger takes part. Taking the lines
 * also clears the record, so successive checks do not see each other's events.
 */
#include "core/tuning/Preferences.h"
#include "services/EventLines.h"
#include "services/analytics/AnalyticEvents.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

class AnalyticsTest : public EngineFixture {
protected:
    static void Start() { Root().AddChild("analytics").Add<AnalyticEvents>(); }
    Lines Sent() { return TakeEventLines(platform.analytics); }
};

TEST_F(AnalyticsTest, EachShapeOfRouteReachesItsServicesInOrder) {
    // Lambdas without captures convert to plain function pointers, which lets events that need an
    // argument share the table. Level 5 and level 20 are both listed because 5 also sends an event
    // of its own with the number in the name, while 20 sends just the general ones.
    const std::pair<void (*)(), Lines> cases[] = {
        {AnalyticEvents::Log_shopOpen_shownEvent,
         {"logger shop_panel placement=Opened", "custom shop_panel placement=Opened",
          "second shop_panel placement=Opened"}},
        {AnalyticEvents::Log_hire_Upgrade_pressedEvent,
         {"logger upgrade_pressed placement=hire_upgrade", "custom upgrade_pressed",
          "second upgrade_pressed"}},
        {[] { AnalyticEvents::LogJoinAbTestPanelEvent("B"); },
         {"logger join_panel_B", "second log_join_panel placement=B"}},
        {[] { AnalyticEvents::Log_Tutorial_Index_getEvent("3"); },
         {"logger log_tutorial_index placement=3", "custom log_tutorial_index", "second log_tutorial_index",
          "custom log_tutorial_index placement=3", "second tutorial placement=3"}},
        {[] { AnalyticEvents::LogLevel_achievedEvent(5); },
         {"logger level_achieved level=5", "logger level_5_achieved", "custom level_achieved",
          "second level_achieved", "custom level_achieved level=5", "second level_up level=5"}},
        {[] { AnalyticEvents::LogLevel_achievedEvent(20); },
         {"logger level_achieved level=20", "custom level_achieved level=20", "second level_up level=20"}},
        {AnalyticEvents::Log_goldenBonus_getEvent,
         {"logger bonus_golden_getEvent", "custom bonus_golden_getEvent", "second bonus_golden_getEvent",
          "logger tog_timed_bonus_getEvent", "custom tog_timed_bonus_getEvent placement=bonus_golden",
          "second tog_timed_bonus_getEvent placement=bonus_golden"}},
        {AnalyticEvents::LogRewarded_8th_Event,
         {"logger eight_rewarded", "custom eight_rewarded", "second eight_rewarded"}},

    };
    Start();
    // Gives the logger the frame it needs; without it the lines starting with "logger" would be
    // missing.
    Step();
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_EQ(Sent(), expected);
    }
}

TEST_F(AnalyticsTest, TheLoggerNeverGetsWhatWasSentBeforeItWasReady) {
    const Lines withoutLogger{"custom rate_us", "second rate_us"};
    Start();
    // Sent before the first frame, so the logger is not ready. The check after the step shows that
    // the event is dropped for it rather than delivered late.
    AnalyticEvents::Log_rate_us();
    Step();
    EXPECT_EQ(Sent(), withoutLogger);

    Relaunch();
    // Set before the new instance starts. This time a frame does pass before the event, and the
    // logger still gets nothing.
    platform.analytics.loggerAvailable = false;
    Start();
    Step();
    AnalyticEvents::Log_rate_us();
    EXPECT_EQ(Sent(), withoutLogger);
}

TEST_F(AnalyticsTest, WhatHappensOnceInAnInstallIsNotRepeatedAtTheNextLaunch) {
    // Plays one whole launch and returns the event names the custom service received.
    const auto launch = [this](const std::string& scene) {
        Start();
        AnalyticEvents::AppStartEvents();
        AnalyticEvents::Log_Tutorial_Started_getEvent();
        AnalyticEvents::Log_world_join_getEvent(scene);
        // Must be read before Sent, which empties the record.
        const Lines names = platform.analytics.Names(AnalyticsService::Custom);
        Sent();
        // What marks an event as already sent has to reach the store before Relaunch, or the next
        // launch would send it again.
        Preferences::Instance().Save();
        RunFor(2);
        Relaunch();
        return names;
    };
    AnalyticEvents::AppStartEvents(); // With no instance, this must not use up the install event.
    EXPECT_EQ(launch("A"),
              (Lines{"app_launch", "app_install", "log_tutorial_started", "log_scene_join_getEvent"}));
    // The same scene again adds nothing, while the new name "B" below counts as a first visit.
    EXPECT_EQ(launch("A"), Lines{"app_launch"});
    EXPECT_EQ(launch("B"), (Lines{"app_launch", "log_scene_join_getEvent"}));
    EXPECT_EQ(platform.store.GetString("launch_date"), "01/01/2030 12:00:00");
}

} // namespace
} // namespace tarnvale
