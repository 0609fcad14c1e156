/*
 * Checks how stations are bought and restored, how fuel cans are shared out and released, and what
 * customers pay. Purchases go through the sign's tap event with a balance set beforehand, while
 * tests about fuel open stations directly through StartProcess. Prices and restored stations are
 * not there at once, so those tests first let 1.1 seconds pass.
 */
#include "core/tuning/Preferences.h"
#include "production/SmallSite.h"

namespace tarnvale {
namespace {

class StationsTest : public SmallSite {
protected:
    // Reached through the unlocker, since the station objects all bear the same name.
    static PatrolStation& Station(const std::string& name) { return *Unlocker(name).patrolStation; }
    static bool IsSignShown(const std::string& name) {
        return Unlocker(name).tapToUnlock->Owner().IsActive();
    }
    static void TapSign(const std::string& name) {
        Unlocker(name).tapToUnlock->Owner().Get<Collider>()->onTap.Raise();
    }

    static void SetBalance(double amount) {
        // UpdateMoneyInstant adds to the total, so it is cleared first to make the balance exactly
        // this amount.
        Game().totalMoney = {};
        Game().UpdateMoneyInstant(Money(amount));
    }
};

TEST_F(StationsTest, AStationIsSoldOnceAtItsPrice) {
    Preferences::Instance().process_buy_amount = "not,a,list";
    LaunchSite();
    SetBalance(1e6);
    TapSign("land");
    EXPECT_FALSE(Station("land").isUnlocked) << "It has no price yet";

    RunFor(1.1f);
    // One short of the price. The tuned list cannot be read, so a built-in price of 34,000
    // applies, which also leaves 66,000 of 100,000 below.
    SetBalance(33'999);
    TapSign("land");
    EXPECT_FALSE(Station("land").isUnlocked);

    SetBalance(100'000);
    TapSign("land");
    // Two more chances to sell or charge for a station that is already sold. The balance and both
    // counts must show a single sale.
    Unlocker("land").UnlockPatrolStation();
    Refinery().UpdateStationsPrice();
    EXPECT_DOUBLE_EQ(Balance(), 66'000);
    EXPECT_EQ(Refinery().sorter.Stations().size(), 1u);
    EXPECT_EQ(Machines().stationsUnlockedAnalytics, 1);
}

TEST_F(StationsTest, BoughtStationsAndTheStockAreBackAfterARelaunchWithEitherTutorial) {
    LaunchSite();
    RunFor(1.1f);
    SetBalance(1e6);
    TapSign("first");
    EXPECT_TRUE(IsSignShown("land"));
    TapSign("land");
    Refinery().UpdateStorageInstant(7);

    constexpr int kEndOfOlderTutorial = 4;
    for (const int step : {TutorialStep::kCompleted, kEndOfOlderTutorial}) {
        Relaunch();
        LaunchSite(step);
        // Read before any time passes, because open stations soon draw on the stock.
        EXPECT_EQ(Refinery().storageCountText->text, "7");
        RunFor(1.1f);
        EXPECT_EQ(Refinery().sorter.Stations().size(), 2u) << step;
        EXPECT_FALSE(IsSignShown("first") || IsSignShown("land")) << step;
    }
}

TEST_F(StationsTest, LocationsShareTheCansEquallyWhateverTheirStations) {
    LaunchSite();
    for (const char* name : {"water", "first", "land"})
        Unlocker(name).StartProcess();
    for (int can = 0; can < 7; ++can)
        Refinery().GetFuelCanFromSorter();
    // The locations take turns, and so do the stations within one: water, first, water, land,
    // water, first, water. Land's two stations share its 3 cans as 2 and 1.
    EXPECT_EQ(Station("water").CansOnBelt(), 4);
    EXPECT_EQ(Station("first").CansOnBelt(), 2);
    EXPECT_EQ(Station("land").CansOnBelt(), 1);
}

TEST_F(StationsTest, TheReleaseWaitsForAStationAndForAFreeCan) {
    LaunchSite(TutorialStep::kWelcome);
    Refinery().UpdateStorageInstant(100);
    RunFor(5);
    EXPECT_EQ(Refinery().storageCount, 100);

    Unlocker("land").StartProcess();
    RunFor(3);
    EXPECT_EQ(Refinery().storageCount, 98);
    Game().IsTap = true;
    RunFor(7.5f);
    // The 60 cans on the path include the 2 released before the tap. With none free, the other 40
    // of the 100 have to wait.
    EXPECT_EQ(Refinery().CansOnStoragePath(), 60);
    EXPECT_EQ(Refinery().storageCount, 40);
}

TEST_F(StationsTest, ACustomerSettlesForLessAsThePumpRunsLow) {
    LaunchSite(TutorialStep::kWelcome);
    Unlocker("land").StartProcess();
    PatrolStation& station = Station("land");
    // A customer does not empty the pump: 3 at the pump still means 2 taken, and 2 means 1.
    for (const auto& [atPump, taken] : {std::pair{5, 3}, {3, 2}, {2, 1}, {0, 0}}) {
        station.currentStorage = atPump;
        const double before = Balance();
        // Starts the vehicle at 0.5, the same value as its stop point, so it need not drive up
        // first.
        station.vehiclesList[0]->PoolMe(0.5f);
        RunFor(0.2f);
        EXPECT_EQ(atPump - station.currentStorage, taken);
        EXPECT_NEAR(Balance() - before, taken * Game().GetCurrentEarning().Purge(), 0.01);
    }
}

} // namespace
} // namespace tarnvale
