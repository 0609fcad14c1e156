/*
 * Pins down the two text forms of a moment, the round-trip one with its offset and the default one
 * in whole seconds, and the conversion of seconds into ticks. The fixture's clock supplies the
 * local offset, which the tests change as they go.
 */
#include "core/time/DateText.h"
#include "platform/offline/OfflinePlatform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnvale {
namespace {

using namespace std::chrono;

// In UTC. A tick is 100 ns, so 1234567 of them make the .1234567 below.
constexpr Moment kMoment = sys_days{2024y / 5 / 1} + 8h + 20min + 30s + Ticks{1'234'567};

class DateTextTest : public testing::Test {
protected:
    OfflinePlatform platform;
};

TEST_F(DateTextTest, RoundTripTextIsLocalAndReadsBackInAnyZone) {
    const std::pair<minutes, const char*> cases[] = {
        {2h, "2024-05-01T10:20:30.1234567+02:00"},
        {0h, "2024-05-01T08:20:30.1234567+00:00"},
        {-9h - 30min, "2024-04-30T22:50:30.1234567-09:30"},
    };
    for (const auto& [offset, text] : cases) {
        platform.clock.utcOffset = offset;
        EXPECT_EQ(DateText::RoundTrip(kMoment), text);
        // Another zone is set before reading, so the offset must come from the text.
        platform.clock.utcOffset = 5h;
        EXPECT_EQ(DateText::ParseRoundTrip(text), kMoment);
    }
}

TEST_F(DateTextTest, DefaultTextReadsBackToTheSecond) {
    platform.clock.utcOffset = 2h;
    EXPECT_EQ(DateText::Default(kMoment), "05/01/2024 10:20:30");
    EXPECT_EQ(DateText::ParseDefault("05/01/2024 10:20:30"), floor<seconds>(kMoment));
}

TEST_F(DateTextTest, WhatIsNoDateIsRefused) {
    // Among them are 29 February of a common year, year 0, hour 24, a sign within the fraction, an
    // offset beyond 14 hours and a trailing character.
    for (const char* text : {"", "garbage", "13/01/2024 10:20:30", "2024-05-01T10:20:30+02:00",
                             "2023-02-29T10:20:30.1234567+02:00", "0000-05-01T10:20:30.1234567+02:00",
                             "2024-05-01T24:20:30.1234567+02:00", "2024-05-01T10:20:30.12345-7+02:00",
                             "2024-05-01T10:20:30.1234567+15:00", "2024-05-01T10:20:30.1234567+02:00x"}) {
        EXPECT_FALSE(DateText::ParseRoundTrip(text)) << text;
        EXPECT_EQ(DateText::ParseDefault(text), DateText::kEarliest) << text;
    }
}

TEST_F(DateTextTest, AnyMomentIsWrittenAsADateThatCanBeRead) {
    platform.clock.utcOffset = 14h;
    // The text stops at the last local instant of year 9999 instead of growing a fifth digit.
    EXPECT_EQ(DateText::RoundTrip(Moment::max()), "9999-12-31T23:59:59.9999999+14:00");
    EXPECT_EQ(DateText::RoundTrip(Moment::min()), "0001-01-01T00:00:00.0000000+14:00");
}

TEST_F(DateTextTest, SecondsRoundToWholeMillisecondsAndNeverOverflow) {
    EXPECT_EQ(SecondsToTicks(1.0f / 60), 17ms);
    // 62.5 ms is a tie, and ties round away from zero on both sides.
    EXPECT_EQ(SecondsToTicks(0.0625), 63ms);
    EXPECT_EQ(SecondsToTicks(-0.0625), -63ms);
    EXPECT_EQ(SecondsToTicks(NAN), 0ms);
    EXPECT_GT(SecondsToTicks(INFINITY), years{300});
    EXPECT_LT(SecondsToTicks(-3e38f), -years{300});
    EXPECT_DOUBLE_EQ(TotalHours(SecondsToTicks(5400)), 1.5);
}

} // namespace
} // namespace tarnvale
