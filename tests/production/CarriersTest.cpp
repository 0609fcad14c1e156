/*
 * Checks the carriers in two ways: within the whole running chain, and with the train alone at
 * loads set by hand. The first kind runs machines, stations and carriers for three rounds of 80
 * seconds, asks the ledger for its balance after each second and compares snapshots of progress
 * from both ends of a round. The second kind sets the speed of both rows of cars to 0, so a barrel
 * moves because a test calls the train or a storage, not because a car drives past one.
 */
#include "core/events/EventManagerScript.h"
#include "production/SmallSite.h"

namespace tarnvale {
namespace {

struct Pace {
    int boost;
    int framesPerSecond;
};

class LedgerTest : public SmallSite, public testing::WithParamInterface<Pace> {
protected:
    /// One figure for each place where the chain could jam, customers included. They all rise while it flows.
    static std::vector<std::int64_t> Progress() {
        std::vector<std::int64_t> figures;
        for (int index = 0; index < 6; ++index)
            figures.push_back(Machine(index).barrelStorage->BarrelsReceived());
        // Places 1 and 4 are the sand machines in the order land, sand, water. What both received,
        // less the export point's drop count, stands still when drops rise as fast as receipts do.
        figures.push_back(figures[1] + figures[4] - Delivery().exportPointDesert->BarrelsDropped());
        // Snapshots are compared index by index, so the stations must be open before the first one
        // is taken.
        for (const auto& station : Refinery().sorter.Stations())
            figures.push_back(Ledger::Total(station->vehiclesList, &NewVehicleScript::Visits));
        return figures;
    }
};

TEST_P(LedgerTest, NoBarrelIsLostOrMadeUpAndNothingJams) {
    LaunchSite();
    StartAllMachines();
    OpenAllStations();
    Game().UpdateBooster(GetParam().boost);
    EventManagerScript::SpeedBoosterIsUpdated(true, true);
    Machines().SuperActivate();
    // The first round thus covers the super machines at work as well as the handover back to the
    // simple ones.
    Machines().After(10, [] { Machines().SuperDisable(); });

    const Ledger ledger(Root());
    for (int round = 0; round < 3; ++round) {
        const auto before = Progress();
        for (int second = 0; second < 80; ++second) {
            RunFor(1, 1.f / static_cast<float>(GetParam().framesPerSecond));
            ASSERT_TRUE(ledger.Balances());
        }
        const auto after = Progress();
        for (std::size_t place = 0; place < after.size(); ++place)
            EXPECT_GT(after[place], before[place]) << "place " << place << ", round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, LedgerTest,
                         testing::Values(Pace{1, 60}, Pace{1, 15}, Pace{20, 60}, Pace{20, 15}));

class TrainTest : public SmallSite {
protected:
    void SetUp() override {
        LaunchSite(TutorialStep::kWelcome);
        for (PathTrain* carrier : Root().GetAll<PathTrain>())
            carrier->speed = 0;
    }

    static TrainHandlerNew& Train() { return *Delivery().trainHandler; }

    static std::vector<int> Loads() {
        std::vector<int> loads;
        for (const auto& wagon : Train().boggyStorages)
            loads.push_back(wagon->countIndex);
        return loads;
    }
};

TEST_F(TrainTest, EmptyWagonsShareTheExportPointAndAllAreUnloadedWhereverTheyStand) {
    Delivery().landCapacityAdded = 22;
    Delivery().exportPointDesert->countIndex = 30;
    Train().boggyStorages[0]->ShowMe();
    Train().boggyStorages[2]->ShowMe();
    Train().WaitForLoadingFromExportPoint();
    RunFor(2);
    // Wagons 0 and 2 were already shown and are passed over. Wagon 1 takes 20 and wagon 3 another
    // 6, and these 26 are fewer than the 30 in stock, so the export point does not run out.
    EXPECT_EQ(Loads(), (std::vector{0, 20, 0, 6}));

    Train().boggyStorages[0]->HideMe();
    Train().Run(Train().WaitForUnLoadingOnRefineryStorage());
    RunFor(6);
    EXPECT_EQ(Loads(), (std::vector{0, 0, 0, 0}));
    EXPECT_EQ(Refinery().storageCount, 26);
    EXPECT_EQ(Sum<BoggyStorageNew>(&BoggyStorageNew::IsActive), 0);
}

TEST_F(TrainTest, AnEmptyStorageGivesNothing) {
    Machines().HireMachine();
    BoggyStorageNew& wagon = *Train().boggyStorages[0];
    wagon.AddBarrel(*Machine(0).barrelStorage);
    Refinery().refineryStorage->GiveTrain(wagon);
    Delivery().exportPointDesert->AddBarrel(wagon);
    EXPECT_EQ(Sum<StorageNew>(&StorageNew::countIndex), 0);
    // A giver at -1 and a taker at 1 would cancel out in the sum above, so barrels in the air are
    // counted too.
    EXPECT_EQ(Sum<BarrelObjectNew>(&BarrelObjectNew::IsFlying), 0);
}

} // namespace
} // namespace tarnvale
