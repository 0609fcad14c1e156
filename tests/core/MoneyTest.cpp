/*
 * Fixes the behaviour of amounts held as a value and a prefix, where each prefix stands for
 * another factor of 1000. A table covers normalising, arithmetic and the shown text, and the later
 * tests cover overflow, comparison, JSON and the decimal separator. The fixture provides the
 * device settings that the texts depend on.
 */
#include "core/money/Money.h"
#include "core/text/NumberText.h"
#include "platform/offline/OfflinePlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarnvale {
namespace {

using enum MoneyPrefix;

constexpr double kLargest = std::numeric_limits<double>::max();

class MoneyTest : public testing::Test {
protected:
    OfflinePlatform platform;
};

TEST_F(MoneyTest, ArithmeticAndTexts) {
    // The prefix is chosen before the text is rounded, so 999.5 shows as 1000 and not as 1.0K.
    // Multiplying 1 K by 0.5 with the operator leaves 0.5 K, whereas Money::Multiply turns it into
    // 500. MAX is number 58, so 1500 MAX moves on to 59, and 1000 to the 59th gives the e177 in
    // its text.
    const struct {
        Money result;
        double value;
        MoneyPrefix prefix;
        const char* text;
    } cases[] = {
        {Money(999.5), 999.5, EMPTY, "1000"},
        {Money(2.5), 2.5, EMPTY, "3"},
        {Money(-0.3), -0.3, EMPTY, "0"},
        {Money(1000), 1, K, "1.0K"},
        {Money(1234567), 1.234567, M, "1.2M"},
        {Money(999.96, K), 999.96, K, "1000.0K"},
        {Money(1.25, B), 1.25, B, "1.3B"},
        {Money(std::nextafter(1.15, 0), T), 1.15, T, "1.2T"},
        {Money(2000, T), 2, Q, "2.0Q"},
        {Money(2000, Q), 2, aa, "2.0aa"},
        {Money(1, zz), 1, zz, "1.0zz"},
        {Money(1000, zz), 1, aaa, "1.0aaa"},
        {Money(1, zzz), 1, zzz, "1.0zzz"},
        {Money(1000, zzz), 1, MAX, "1.0MAX"},
        {Money(1500, MAX), 1.5, MoneyPrefix{59}, "1.5e177"},
        {Money(600) + Money(1.4, K), 2, K, "2.0K"},
        {Money(1.5, K) - Money(1.2, K), 300, EMPTY, "300"},
        {Money(500) - Money(1.2, K), -700, EMPTY, "-700"},
        {Money(5, M) - Money(500), 4.9995, M, "5.0M"},
        {Money(1, K) * 0.5f, 0.5, K, "0.5K"},
        {Money(800, K) * 2, 1.6, M, "1.6M"},
        {Money::Multiply(Money(1, K), 0.5), 500, EMPTY, "500"},
        {Money::Multiply(Money(2, K), Money(3, M)), 6, B, "6.0B"},
        {Money::Division(Money(1, M), 8), 125, K, "125.0K"},
        {Money::digit_Add(Money(999), 1), 1, K, "1.0K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(c.result.value, c.value);
        EXPECT_EQ(c.result.moneyPrefix, c.prefix);
        EXPECT_EQ(c.result.ToString(), c.text);
    }
}

TEST_F(MoneyTest, OverflowStopsAtTheLargestAmountWhichCanBeShownAndStored) {
    const Money most(kLargest);
    for (const Money result : {most + most, most * 1e30f, most * INFINITY, Money::Multiply(most, most),
                               Money::Division(Money(1), 0), Money(1, MoneyPrefix{2'147'483'647})}) {
        // The largest double is about 1.798e308, which is 179.8 times 1000 to the 102nd.
        EXPECT_EQ(result.ToString(), "179.8e306");
        EXPECT_TRUE(std::isfinite(result.ToDouble()) && std::isfinite(result.ToFloat()));
        EXPECT_EQ(Money::FromJson(result.ToJson()), result);
    }
    EXPECT_EQ(Money::Division(Money(-1), 0).ToDouble(), -kLargest);
    // Zero divided by zero is zero, while other amounts go to the limit on their own side.
    EXPECT_EQ(Money::Division(Money(), 0), Money());
    EXPECT_EQ(most * NAN, Money());
    EXPECT_EQ(Money(3, B).ToInt(), 2'147'483'647);
    EXPECT_EQ(Money(-1.9).ToInt(), -1);
}

TEST_F(MoneyTest, ComparisonsUseTheAmountButAffordabilityUsesThePrefixFirst) {
    EXPECT_TRUE(Money(0.5, K) < Money(600));
    EXPECT_FALSE(Money(0.5, K) > Money(500));
    EXPECT_TRUE(Money::GreaterorEqual(Money(0.5, K), Money(500)));

    // K outranks an amount without prefix, so 0.5 K passes as enough for 600, but 600 not for 0.5
    // K.
    EXPECT_TRUE(Money::CanMinus(Money(0.5, K), Money(600)));
    EXPECT_FALSE(Money::CanMinus(Money(600), Money(0.5, K)));
    EXPECT_TRUE(Money::CanMinus(Money(5), Money(5)));
    EXPECT_FALSE(Money::CanMinus(Money(4), Money(5)));
    EXPECT_FALSE(Money::CanMinus(Money(-1), Money(-2)));
}

TEST_F(MoneyTest, JsonIsReadAsItStandsAndGarbageIsRefused) {
    EXPECT_EQ(Money(12.5, M).ToJson(), R"({"value":12.5,"moneyPrefix":2})");
    EXPECT_EQ(Money::FromJson(Money(1e7 / 3).ToJson()), Money(1e7 / 3));
    // Reading does not normalise, or this would show as 1.5K.
    EXPECT_EQ(Money::FromJson(R"({"value":1500.0,"moneyPrefix":0})").value().ToString(), "1500");
    EXPECT_EQ(Money::FromJson(R"({"value":7})"), Money(7));
    EXPECT_EQ(Money::FromJson("{}"), Money());

    // 4294967297 is 2 to the 32nd plus 1, which would become a valid prefix 1 if cut down to 32
    // bits.
    for (const char* text : {"", "12", "[1]", "\xff", R"({"value":1)", R"({"value":"1"})",
                             R"({"value":null})", R"({"value":1e999})", R"({"moneyPrefix":-1})",
                             R"({"moneyPrefix":1.5})", R"({"moneyPrefix":4294967297})"})
        EXPECT_FALSE(Money::FromJson(text)) << text;
    // Deep nesting must be refused without exhausting the stack.
    EXPECT_FALSE(Money::FromJson(std::string(200'000, '[')));
}

TEST_F(MoneyTest, OnlyWhatThePlayerReadsFollowsTheDevicesSeparator) {
    platform.device.decimalSeparator = ',';
    EXPECT_EQ(Money(1500).ToString(), "1,5K");
    EXPECT_EQ(ShortText(11.4f), "11,4");
    EXPECT_EQ(ShortText(5), "5");
    // A comma here would not be valid JSON, so the point stays whatever the device uses.
    EXPECT_EQ(Money(1500).ToJson(), R"({"value":1.5,"moneyPrefix":1})");
}

} // namespace
} // namespace tarnvale
