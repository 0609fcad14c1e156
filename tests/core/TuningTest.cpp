/*
 * Covers the tuning table, the getters that replace unusable values with built-in ones, and the
 * parsers for number lists. The tests walk TuningTable or set members of the shared Preferences
 * directly, then read them back, in some cases after a relaunch or while stderr is captured to
 * count the reports. The fixture resets the globals after each of its tests, so changed values do
 * not reach the next.
 */
#include "core/tuning/NumberList.h"
#include "core/tuning/TuningTable.h"
#include "engine/core/Global.h"
#include "platform/offline/OfflinePlatform.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

using Ints = std::vector<int>;

class TuningTest : public testing::Test {
protected:
    ~TuningTest() override { Globals::Reset(); }

    /// What was not flushed is lost.
    Preferences& Relaunch() {
        platform.store.DropUnflushed();
        Globals::Reset();
        return Preferences::Instance();
    }

    OfflinePlatform platform;
};

TuningValue Numbered(const TuningEntry& entry, int number) {
    // Indexed by the field's own type, so the order here has to match that of the field's
    // alternatives. The added 0.5 is exact in a float, which allows comparing for equality.
    const TuningValue byType[] = {number, static_cast<float>(number) + 0.5f, std::to_string(number)};
    return byType[entry.field.index()];
}

TEST_F(TuningTest, EveryStoredValueSurvivesARelaunchAndTheOthersDoNot) {
    int number = 5000;
    for (const TuningEntry& entry : TuningTable())
        entry.Set(Preferences::Instance(), Numbered(entry, ++number));
    Preferences::Instance().flagRatingTimeDelay = true;
    Preferences::Instance().Save();

    const Preferences& again = Relaunch();
    // Counting again from 5000 gives each entry the number it was stored with, as the table order
    // is the same. Distinct numbers would expose two entries sharing a key.
    number = 5000;
    for (const TuningEntry& entry : TuningTable()) {
        EXPECT_EQ(entry.Get(again), Numbered(entry, ++number)) << entry.key;
        EXPECT_EQ(entry.FailOver().index(), entry.field.index()) << entry.key;
    }
    EXPECT_EQ(platform.store.GetFloat("silver_chest_divider"), again.silver_chest_divider);
    EXPECT_FALSE(again.flagRatingTimeDelay);
}

TEST_F(TuningTest, MissingAndDamagedValuesReadAsTheirDefaults) {
    platform.store.SetString("bar_mod_divider", "ten");
    platform.store.SetInt("achievements_reward", 3);
    // Another launch would overflow this count, so it is treated as damage like the negative one
    // below.
    platform.store.SetInt("session_count", 2'147'483'647);
    platform.store.SetInt("rewarded_count", -4);
    for (const TuningEntry& entry : TuningTable())
        EXPECT_EQ(entry.Get(Preferences::Instance()), entry.Get(Preferences::Defaults())) << entry.key;
}

TEST_F(TuningTest, OnlyMarkedValuesKeepZeroOut) {
    Preferences& tuning = Preferences::Instance();
    TuningEntry::Of(&Preferences::bonus_timed_frequency).Set(tuning, 0);
    TuningEntry::Of(&Preferences::bonus_golden).Set(tuning, 0);
    TuningEntry::Of(&Preferences::upgrade_time_speed_string).Set(tuning, "");
    TuningEntry::Of(&Preferences::achievements_reward).Set(tuning, "");
    tuning.SetUpgradeTimeSecondsSpeed(0);

    // A refused 0 or empty text leaves the value that was there, here still the default.
    EXPECT_EQ(tuning.bonus_timed_frequency, 45);
    EXPECT_EQ(tuning.bonus_golden, 0);
    EXPECT_NE(tuning.upgrade_time_speed_string, "");
    EXPECT_EQ(tuning.achievements_reward, "");
    EXPECT_EQ(tuning.upgrade_time_seconds_speed, 200);
}

TEST_F(TuningTest, CountersReachTheStoreAtOnce) {
    Preferences& tuning = Preferences::Instance();
    tuning.rewarded_count = 4;
    tuning.SetRewarded_count(0);
    tuning.SetSession_count(2);
    // The 0 is not taken, but the call still writes the current 4, which was assigned directly and
    // had not reached the store.
    EXPECT_EQ(platform.store.GetInt("rewarded_count"), 4);
    EXPECT_EQ(platform.store.GetInt("session_count"), 2);

    tuning.gem_Reward = 9;
    tuning.SetIsOneTimeDataSet(1);
    // gem_Reward was assigned without a setter, so it survives only because the call before saved
    // and flushed the other values too.
    EXPECT_EQ(Relaunch().gem_Reward, 9);
}

TEST_F(TuningTest, UnusableValuesGiveWayToTheBuiltInOnesAndAreReportedOnce) {
    Preferences& tuning = Preferences::Instance();
    tuning.bar_mod_divider = 0;
    tuning.silver_chest_divider = -1;
    tuning.machine_earning_divider = 4;
    tuning.meta_cash_boost_string = "1,x";
    tuning.meta_upgrades_percentage_string = "0.5,2";

    testing::internal::CaptureStderr();
    // The second round must give the same results without reporting again.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Preferences::Divider(&Preferences::bar_mod_divider), 10);
        EXPECT_EQ(Preferences::Divider(&Preferences::silver_chest_divider), 2);
        EXPECT_EQ(Preferences::Divider(&Preferences::machine_earning_divider), 4);
        EXPECT_EQ(TuningInts(&Preferences::meta_cash_boost_string), (Ints{1, 2, 3}));
        EXPECT_EQ(TuningFloats(&Preferences::meta_upgrades_percentage_string), (std::vector{0.5f, 2.0f}));
        EXPECT_EQ(TuningInts(&Preferences::shop_instant_cash_gems), Ints{});
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // Two dividers and one list are unusable. The divider of 4 is fine, and shop_instant_cash_gems
    // gives its empty list without a report.
    EXPECT_EQ(std::ranges::count(log, '\n'), 3) << log;
    EXPECT_NE(log.find("meta_cash_boost_string"), std::string::npos);
}

TEST_F(TuningTest, APriceOrCostBelowZeroIsUnusableAndGivesWayToTheBuiltInOne) {
    Preferences& tuning = Preferences::Instance();
    tuning.process_buy_amount = "-34,75";
    tuning.process_buy_amount_air = "0,158";
    tuning.shop_boosters_gems_amount = "10,-45";
    tuning.golden_chest_buy_gems = -70;
    tuning.upgrade_time_seconds_speed = -24;
    tuning.upgrade_time_seconds_hiring = 0;

    testing::internal::CaptureStderr();
    // One negative entry discards the whole list, including the usable 75.
    EXPECT_EQ(TuningCosts(&Preferences::process_buy_amount), (Ints{34, 75, 125, 188, 268, 375, 525, 750}));
    EXPECT_EQ(TuningCosts(&Preferences::process_buy_amount_air), (Ints{0, 158}));
    EXPECT_EQ(TuningCosts(&Preferences::shop_boosters_gems_amount), Ints{});
    EXPECT_EQ(Preferences::Cost(&Preferences::golden_chest_buy_gems), 70);
    EXPECT_EQ(Preferences::Cost(&Preferences::upgrade_time_seconds_speed), 200);
    // Zero counts as a valid cost, here and in the list 0,158 above.
    EXPECT_EQ(Preferences::Cost(&Preferences::upgrade_time_seconds_hiring), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 4) << log;
    // The closing quote keeps process_buy_amount from matching the longer process_buy_amount_air.
    for (const char* key : {"process_buy_amount\"", "shop_boosters_gems_amount", "golden_chest_buy_gems",
                            "upgrade_time_seconds_speed"})
        EXPECT_NE(log.find(key), std::string::npos) << key;

    EXPECT_EQ(ParseCostList(" 0,+5"), (Ints{0, 5}));
    EXPECT_FALSE(ParseCostList("5,-1"));
    EXPECT_FALSE(ParseCostList("5,x"));
}

TEST(NumberListTest, OneBadPieceRejectsTheList) {
    EXPECT_EQ(ParseIntList(" 15,+30 ,-45"), (Ints{15, 30, -45}));
    EXPECT_FALSE(ParseIntList("1,2.5"));
    EXPECT_FALSE(ParseIntList("2147483648"));
    // Both parsers refuse these. 1e99 is too large even for a float, and a sign or comma needs a
    // number after it.
    for (const char* text : {"", " ", "1,", ",1", "1,,2", "1 2", "1x", "+", "+-1", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(ParseIntList(text)) << text;
        EXPECT_FALSE(ParseFloatList(text)) << text;
    }
}

TEST(NumberListTest, AnIndexOutsideTheListTakesTheNearestEntry) {
    const Ints list{4, 5, 6};
    EXPECT_EQ(ClampedEntry(list, -1), 4);
    EXPECT_EQ(ClampedEntry(list, 1), 5);
    EXPECT_EQ(ClampedEntry(list, 3), 6);
    // An empty list has no nearest entry, so the last argument is returned.
    EXPECT_EQ(ClampedEntry(Ints{}, 0, 7), 7);
}

} // namespace
} // namespace tarnvale
