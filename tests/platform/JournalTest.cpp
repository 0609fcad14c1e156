/*
 * Checks the text that the analytics journal writes to events.jsonl, when it moves that file
 * aside, and on which thread it answers a readiness check. The fixture's clock is not moved here,
 * so the time in the expected lines is fixed.
 */
#include "platform/desktop/AnalyticsJournal.h"
#include "platform/desktop/DataFolder.h"
#include "platform/offline/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <future>

namespace tarnvale {
namespace {

class JournalTest : public testing::Test {
protected:
    TempFolder temp;
    DataFolder folder{temp.Path()};
    ManualClock clock;
    AnalyticsJournal journal{folder, clock, false};
};

TEST_F(JournalTest, WritesALineToAnEventWithTypedParametersInOrder) {
    journal.Send(
        {AnalyticsService::Social, "buy", {{"z", "text"}, {"n", 5}, {"d", 0.5}, {"a", true}}, 0.25f});
    // The line break is escaped, so an event stays on one line, and the byte FF, which is not
    // valid UTF-8, becomes the replacement character U+FFFD.
    journal.Send({AnalyticsService::Crash, "two\nlines \xFF"});
    EXPECT_EQ(temp.Read("events.jsonl"),
              R"({"time":"2030-01-01T12:00:00Z","service":"social","event":"buy",)"
              R"("params":{"z":"text","n":5,"d":0.5,"a":true},"valueToSum":0.25})"
              "\n"
              R"({"time":"2030-01-01T12:00:00Z","service":"crash","event":"two\nlines )"
              "\uFFFD\",\"params\":{}}\n");
}

TEST_F(JournalTest, AFullJournalReplacesTheOldOne) {
    temp.Write("events.old.jsonl", "oldest\n");
    // One byte short of the limit, so "last" still goes into this file and takes it past. "first"
    // then finds it full and starts a new one, and the oldest file is lost.
    temp.Write("events.jsonl", std::string(AnalyticsJournal::kRotateBytes - 1, '\n'));
    journal.Send({AnalyticsService::Logger, "last"});
    journal.Send({AnalyticsService::Logger, "first"});
    EXPECT_TRUE(temp.Read("events.old.jsonl").ends_with("\"last\",\"params\":{}}\n"));
    EXPECT_EQ(
        temp.Read("events.jsonl"),
        "{\"time\":\"2030-01-01T12:00:00Z\",\"service\":\"logger\",\"event\":\"first\",\"params\":{}}\n");
}

TEST_F(JournalTest, TheReadinessCheckEndsOnAWorkerAndForAScriptInTheNextPump) {
    // Shared with the callback, so the promise stays alive until both threads are done with it.
    const auto worker = std::make_shared<std::promise<std::thread::id>>();
    journal.CheckLoggerReadiness([worker](bool) { worker->set_value(std::this_thread::get_id()); });
    EXPECT_NE(worker->get_future().get(), std::this_thread::get_id());

    AnalyticsJournal repeatable(folder, clock, true);
    bool ready = false;
    repeatable.CheckLoggerReadiness([&](bool available) { ready = available; });
    EXPECT_FALSE(ready);
    repeatable.Pump();
    EXPECT_TRUE(ready);
}

} // namespace
} // namespace tarnvale
