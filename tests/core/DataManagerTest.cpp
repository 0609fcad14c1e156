/*
 * Checks DataManager against the in-memory store of the offline platform, looking at what the
 * getters return and also at the raw keys and formats behind them. Some tests write default or
 * damaged data straight into the store and read it through DataManager, so a renamed key fails
 * here.
 */
#include "core/state/DataManager.h"
#include "core/state/Stored.h"
#include "engine/core/Global.h"
#include "platform/offline/OfflinePlatform.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

class DataManagerTest : public testing::Test {
protected:
    // A destructor's body runs before its members are destroyed, so the globals are reset while
    // platform still exists.
    ~DataManagerTest() override { Globals::Reset(); }

    OfflinePlatform platform;
    MemoryStore& store = platform.store;
};

TEST_F(DataManagerTest, ValuesGoStraightToTheirKeysWithoutAFlush) {
    DataManager::SetTotalMoney(Money(12.5, MoneyPrefix::M));
    DataManager::SetBoosterPermanentState(1);
    DataManager::MultiplyFactor("SpeedIndex", 7);
    DataManager::TimeToUpgrade("timeToUpdateSpeedFactor", 2.5f);

    // M is stored as its number, 2, after none and K.
    EXPECT_EQ(store.GetString("TotalMoney"), R"({"value":12.5,"moneyPrefix":2})");
    EXPECT_EQ(store.GetInt("Booster_permanent_state"), 1);
    EXPECT_EQ(store.GetInt("MultiplyFactorSpeedIndex"), 7);
    EXPECT_EQ(store.GetFloat("TimeToUpgradetimeToUpdateSpeedFactor"), 2.5f);
    EXPECT_EQ(store.FlushCount(), 0);
    EXPECT_EQ(DataManager::TotalMoney(), Money(12.5, MoneyPrefix::M));
    EXPECT_EQ(DataManager::MultiplyFactor("SpeedIndex"), 7);
}

TEST_F(DataManagerTest, AFreshInstallReadsTheDefaults) {
    // TotalMoney has no value of its own yet and takes the amount found here.
    store.SetString("DefaultMoney__", R"({"value":3})");
    EXPECT_EQ(DataManager::TotalMoney(), Money(3));
    EXPECT_EQ(DataManager::EmployeeCurrentEarningAmount(), Money(500));
    EXPECT_EQ(DataManager::IsFirstTimeStart(), 0);
    EXPECT_EQ(DataManager::IsSoundOn(), 1);
}

TEST_F(DataManagerTest, DamageIsReportedAndNeverTakenForAFirstLaunch) {
    // Each key gets each value, so it meets wrong types as well as numbers out of range.
    const MemoryStore::Value damage[] = {"garbage", R"({"value":-5})", -7, 2'147'483'647, -1e30, 1e30, 1e300};
    const char* keys[] = {"TotalMoney",      "EmployeeSpeedUpgradeAmount", "TotalDiamonds", "IsMusicOn",
                          "MultiplyFactorX", "IsFirstTimeStart",           "TimeToUpgradeX"};
    for (const auto& value : damage) {
        SCOPED_TRACE(testing::PrintToString(value));
        for (const char* key : keys)
            store.Set(key, value);
        EXPECT_EQ(DataManager::TotalMoney(), Money());
        EXPECT_EQ(DataManager::EmployeeSpeedUpgradeAmount(), Money(500));
        EXPECT_EQ(DataManager::TotalDiamonds(), 0);
        EXPECT_EQ(DataManager::IsMusicOn(), 1);
        EXPECT_EQ(DataManager::MultiplyFactor("X"), 1);
        EXPECT_EQ(DataManager::TimeToUpgrade("X"), 11.4f);
        // A fresh install reads 0, so a damaged value must give 1 or the save would pass for a new
        // one.
        EXPECT_EQ(DataManager::IsFirstTimeStart(), 1);
    }

    testing::internal::CaptureStderr();
    // The loop did not store this key, so it is the absence of a value that is reported.
    DataManager::EmployeeCountUpgradeAmount();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("EmployeeCountUpgradeAmount"), std::string::npos);
}

TEST_F(DataManagerTest, AFlagIsStoredAsAnIntegerAndReturnsToItsDefaultWhenDeleted) {
    const StoredFlag flag{"Flag", true};
    flag.Set(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("Flag", -1), 0);
    EXPECT_FALSE(flag.Get());
    flag.Delete();
    EXPECT_TRUE(flag.Get());
}

} // namespace
} // namespace tarnvale
