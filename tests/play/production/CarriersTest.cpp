/*
 * Plays the whole game to check how barrels travel from the machines to the refinery, and how
 * boosts, upgrades, styles and the golden bonus reach the carriers on the way. Most tests start a
 * site whose machines almost stand still, throw a load into a storage by hand, and wait for a
 * ledger or a carrier's label to show the expected count. Speeds and looks are compared before,
 * during and after a boost. The last three tests choose the older site before starting, where
 * picker trucks and a track train do the carrying.
 */
#include "scenes/carriers/Carriers.h"
#include "engine/graphics/Trail.h"
#include "engine/path/PathFollower.h"
#include "engine/path/PathTrain.h"
#include "engine/path/RailFollower.h"
#include "play/MachineFixture.h"
#include "production/Contacts.h"
#include "production/carriers/OffsetScrollScript.h"
#include "production/carriers/OilPickerTruckNew.h"
#include "production/carriers/TrackAnimationController.h"
#include "production/carriers/TrainHandlerNew.h"
#include "production/carriers/TrainPicker.h"
#include "production/carriers/TruckHandlerDesert.h"
#include "production/carriers/WaterPicker.h"
#include "progression/boosters/BoosterManagerNew.h"
#include "progression/boosters/SpeedBoosterManager.h"
#include "support/Ledger.h"

#include <array>
#include <functional>

namespace tarnvale {
namespace {

/// The first machine of each terrain, by its place in the unlock order.
constexpr int kLand = 0;
constexpr int kDesert = 1;
constexpr int kSea = 2;
/// Enough to call a helicopter, and for a customer.
constexpr int kLoad = 5;

// Looks the carriers up afresh on every call, so the helpers go on working after a relaunch has
// built a new scene. A reference kept by a test has no such protection.
class CarriersTest : public MachineFixture {
protected:
    static DeliverySystemNew& Delivery() { return *DeliverySystemNew::Instance; }
    static TrainHandlerNew& Train() { return *Delivery().trainHandler; }
    static TruckHandlerDesert& Truck() { return *All<TruckHandlerDesert>().at(0); }
    // Goes through the storage that the sea machine has now. After a change of style, a reference
    // taken earlier still means the old helicopter.
    static WaterPicker& Helicopter() { return *Machine(kSea).barrelStorage->helicopter->Get<WaterPicker>(); }
    // Packs train, truck and helicopter into x, y and z, so that one comparison covers the three.
    // It reads the helicopter too, so the tests throw a load at the sea machine before they call
    // it.
    static Vec3 Speeds() {
        return {Train().trainManager->speed, Truck().trainManager->speed,
                Helicopter().splineController->speed};
    }

    /// The machines all but stand still, so the only barrels are those that the test throws.
    void StartIdle(int machines) {
        // A machine needs 2 / speed seconds for a barrel, so at 1e-4 the next one is about 20,000
        // seconds away. The capacity values make room for the 25 barrels that one test throws at
        // once, and the minimum pick lets one customer take a whole load.
        StartWithMachines(machines, {{"EmployeeCurrentSpeed", 1e-4f},
                                     {"machinesCapacityOnStart", 30},
                                     {"capacityMultiplier", 10},
                                     {"min_barrels_pick", kLoad}});
    }

    // Adds the barrels between two frames, so the carriers meet the load as a whole. A full
    // storage does not count further barrels, so the capacity has to exceed what is thrown.
    static void Throw(int machine, int barrels = kLoad) {
        for (int thrown = 0; thrown < barrels; ++thrown)
            Machine(machine).barrelStorage->AddBarrel();
    }

    /// Throws a load into a machine's storage, and tells whether all of it gets to the refinery.
    bool Delivers(int machine) {
        const Ledger ledger(Scenes::Current().Root());
        // The wait is for an exact total, for example 15 when 10 were delivered before. Barrels
        // still on the road from an earlier throw would upset it, so a load should have arrived
        // before the next call.
        const std::int64_t expected = ledger.Delivered() + kLoad;
        Throw(machine);
        return player.WaitFor([&] { return ledger.Delivered() == expected; }, 100);
    }

    void TapTwice() {
        player.Tap("ground");
        player.Wait(0.2);
        player.Tap("ground");
    }

    /// As a player who keeps the tap boost up.
    void KeepTapping(double seconds) {
        // The pause must stay shorter than the tap boost, for which a test below allows 0.55
        // seconds. Time is compared only before a tap, so the loop can overrun: 1 second asked for
        // gives four taps and lasts 1.2.
        constexpr double kBetweenTaps = 0.3;
        for (double tapped = 0; tapped < seconds; tapped += kBetweenTaps) {
            player.Tap("ground");
            player.Wait(kBetweenTaps);
        }
    }

    void UpgradeSpeed() {
        GiveMoney(1e6);
        Tap("upgrade.speed");
    }
};

TEST_F(CarriersTest, ALoadFromEachTerrainBecomesCansThatACustomerPaysFor) {
    StartIdle(3);
    const Ledger ledger(Scenes::Current().Root());
    for (const int machine : {kLand, kDesert, kSea}) {
        SCOPED_TRACE(machine);
        const std::int64_t sold = ledger.Sold();
        ASSERT_TRUE(Delivers(machine));
        // The machine has paid for these barrels as they landed in its storage. Reading the
        // balance only now keeps that income out of the last check, which is about the customer's
        // payment.
        const double money = State().money;
        EXPECT_TRUE(player.WaitFor([&] { return ledger.Sold() == sold + kLoad; }, 60));
        EXPECT_TRUE(player.WaitFor([&] { return State().money > money; }, 5));
    }
}

TEST_F(CarriersTest, EveryPlotIsServedInEveryStyle) {
    StartIdle(12);
    // Coarse frames keep 36 deliveries affordable: one that takes the full 100 seconds needs 1500
    // frames.
    player.frameSeconds = 1.f / 15;
    for (int style = 0; style < 3; ++style) {
        for (int machine = 0; machine < 12; ++machine)
            EXPECT_TRUE(Delivers(machine)) << "machine " << machine << ", style " << style;
        // Styles count from 0, so the first two rounds prepare styles 1 and 2 for the round that
        // follows. Nothing is delivered after the last call.
        for (const MachineType type :
             {MachineType::LandMachine, MachineType::SandMachine, MachineType::WaterMachine})
            MachinesHandlerNew::Instance->UpdateMachineLockers(style + 1, type);
        player.Wait(0.7);
    }
}

TEST_F(CarriersTest, AHelicopterComesWithTheFourthBarrelAndLeavesWithItsMachineEvenInMidStop) {
    StartIdle(3);
    const WaterPicker& old = Helicopter();
    Throw(kSea, 3);
    EXPECT_FALSE(old.IsRunning());
    Throw(kSea, 1);
    // A first barrel on board means that the helicopter is in the middle of its stop, which is the
    // moment at which the machine has to be replaced.
    ASSERT_TRUE(player.WaitFor([&] { return old.pickerStorage->countIndex > 0; }, 10));
    // Multiplying by {1, 0, 1} drops the height, since the helicopter hovers above the storage. An
    // offset of (1, 8, 1) counts as 1.4, not as 8.1.
    EXPECT_LT(glm::length((old.Owner().Position() - old.machineStorage->Owner().Position()) * Vec3{1, 0, 1}),
              2);

    MachinesHandlerNew::Instance->UpdateMachineLockers(1, MachineType::WaterMachine);
    player.Wait(0.7);
    EXPECT_FALSE(old.IsRunning());
    EXPECT_TRUE(Delivers(kSea));
}

TEST_F(CarriersTest, ALoadedWagonBehindEmptyOnesIsUnloadedEvenBeyondItsSlots) {
    // Land machines hold places 0, 3, 6 and 9 and desert machines 1, 4, 7 and 10, so these are the
    // fourth of each kind. The loop below stops before 9 and leaves both within reach of their
    // carriers.
    constexpr int kLastOnLand = 9;
    constexpr int kLastInDesert = 10;
    constexpr int kOverfull = 25;
    StartIdle(12);
    // A wagon counts as loaded once it has passed its machine, so those in front must pass none.
    for (int machine = 0; machine < kLastOnLand; ++machine)
        Machine(machine).barrelStorage->Owner().Get<Collider>()->SetEnabled(false);

    const Ledger ledger(Scenes::Current().Root());
    Throw(kLastOnLand, kOverfull);
    ASSERT_TRUE(player.WaitFor([] { return TextOf("carrier.land") == "25/84"; }, 40))
        << TextOf("carrier.land");
    // The whole load must sit in the last wagon, with nothing spread over the empty ones in front.
    // That is the case in which unloading could stop too early.
    EXPECT_EQ(Train().boggyStorages.back()->countIndex, kOverfull);
    EXPECT_TRUE(player.WaitFor([&] { return ledger.Delivered() == kOverfull; }, 40));
    EXPECT_EQ(TextOf("carrier.land"), "0/84");

    Throw(kLastInDesert, kOverfull);
    ASSERT_TRUE(player.WaitFor([] { return TextOf("carrier.sand") == "25/44"; }, 40))
        << TextOf("carrier.sand");
    // The truck brings its barrels only as far as the export point, so its label falls to zero
    // before the ledger sees them. The train takes them on, and the total becomes 25 + 25 = 50.
    EXPECT_TRUE(player.WaitFor([] { return TextOf("carrier.sand") == "0/44"; }, 40));
    EXPECT_TRUE(player.WaitFor([&] { return ledger.Delivered() == 2 * kOverfull; }, 60));
}

TEST_F(CarriersTest, AFullExportPointLosesWhatItCannotHoldAndStaysFull) {
    constexpr int kBeyond = 4;
    constexpr std::array kDesertMachines{1, 4, 7, 10};
    StartIdle(12);
    // Without the train nothing empties the export point, so it can fill up.
    Train().DisableMe();
    const ExportPointDesert& exportPoint = *Delivery().exportPointDesert;
    const int slots = exportPoint.SlotCount();
    const Ledger ledger(Scenes::Current().Root());
    // The division is exact only while the slot count is a multiple of four. With 40 slots each
    // machine gets 44 / 4 = 11 barrels, and four are too many; a remainder would leave fewer and
    // the wait below would fail.
    for (const int machine : kDesertMachines)
        Throw(machine, (slots + kBeyond) / static_cast<int>(kDesertMachines.size()));

    ASSERT_TRUE(player.WaitFor([&] { return exportPoint.BarrelsDropped() == kBeyond; }, 120));
    // Two more seconds show that the count stays at the brim after the last barrel was dropped.
    player.Wait(2);
    EXPECT_EQ(exportPoint.countIndex, slots);
    EXPECT_TRUE(exportPoint.Slot(slots - 1).IsActive());
    EXPECT_TRUE(ledger.Balances());
}

TEST_F(CarriersTest, TheTrackIsLaidBeforeTheTrainComesAndTheTruckWaitsForTheDesert) {
    Start(Preset::Played);
    const auto& pieces = Delivery().trainPicker->tracks;
    // Half a second in, the first piece is down and the last is not, which proves that they are
    // laid one after another. Only the land machine runs on this site, so the truck has no work
    // even when the track is finished.
    player.Wait(0.5);
    EXPECT_TRUE(pieces.front()->IsActive());
    EXPECT_FALSE(pieces.back()->IsActive());
    EXPECT_FALSE(Train().IsRunning());

    player.Wait(2.5);
    for (const auto& piece : pieces)
        EXPECT_TRUE(piece->IsActive() && piece->Position().y == 0);
    EXPECT_TRUE(Train().IsRunning());
    EXPECT_FALSE(Truck().IsRunning());
}

TEST_F(CarriersTest, AShopBoosterHoldsForCarriersThatAppearAfterARelaunch) {
    StartIdle(3);
    const auto speeds = Speeds;
    // The helicopter flies only when it has a load to fetch, so it has to be called again after
    // the relaunch before its speed and trail can be read.
    const auto callHelicopter = [&] {
        Throw(kSea);
        player.Wait(2);
    };
    callHelicopter();
    const Vec3 atRest = speeds();
    BoosterManagerNew::Instance->ActivateNewBooster(4, 30);
    EXPECT_EQ(speeds(), atRest * 4.f);

    Relaunch();
    player.Wait(2);
    callHelicopter();
    EXPECT_EQ(speeds(), atRest * 4.f);
    // Taken after the relaunch, because the trails of the earlier scene went with it.
    const Trails trails{Train().trailEffects[0], Truck().trailEffects[0], Helicopter().trailEffects[0]};
    for (const auto& trail : trails) {
        EXPECT_TRUE(trail->IsRunning());
        EXPECT_EQ(trail->colors, Economy().speedBoosterManager->trailEffectRed);
    }
    const OffsetScrollScript& arrows = *All<OffsetScrollScript>().at(0);
    EXPECT_TRUE(arrows.IsRunning());

    // Part of the booster's 30 seconds has already run, so this wait outlasts the rest.
    player.Wait(30);
    EXPECT_EQ(speeds(), atRest);
    for (const auto& trail : trails)
        EXPECT_FALSE(trail->IsRunning());
    EXPECT_FALSE(arrows.IsRunning());
}

TEST_F(CarriersTest, ASpeedUpgradeRaisesTheCarriersUnderWhateverBoostRuns) {
    StartIdle(3);
    Throw(kSea);
    player.Wait(2);
    struct Boost {
        const char* name;
        std::function<void()> start;
        double seconds;
    };
    const std::array<Boost, 3> boosts{{
        {"shop booster", [] { BoosterManagerNew::Instance->ActivateNewBooster(2, 3); }, 3},
        {"speed bonus", [] { Economy().ActivateSpeedBooster(); }, 30},
        {"tap", [this] { TapTwice(); }, 0.55},
    }};
    // The upgrade has to change the speed beneath the boost. If it raises 10 to 11 under a factor
    // of 2, the carriers must run at 22 at once, and again at 22 when the boost is started anew;
    // writing the plain speed would leave them at 11.
    for (const Boost& boost : boosts) {
        SCOPED_TRACE(boost.name);
        boost.start();
        UpgradeSpeed();
        const Vec3 upgraded = Speeds();
        player.Wait(boost.seconds + 0.5);
        const Vec3 atRest = Speeds();
        boost.start();
        EXPECT_NE(Speeds(), atRest);
        EXPECT_EQ(upgraded, Speeds()) << "as if the boost had begun after the upgrade";
        player.Wait(boost.seconds + 0.5);
    }
}

TEST_F(CarriersTest, CarriersAreGoldenWhileTheBonusLastsEvenOneThatAppearsInIt) {
    StartIdle(3);
    const auto paintedWith = [](const MaterialPtr& material) {
        const std::vector<Ref<StorageNew>> loads{Train().boggyStorages[0], Truck().boggyStorages[0],
                                                 Delivery().exportPointDesert, Helicopter().pickerStorage};
        return std::ranges::all_of(loads, [&](const auto& load) {
            return std::ranges::all_of(load->meshRenderers,
                                       [&](const auto& part) { return part->material == material; });
        });
    };
    // The bonus starts before the load is thrown, so the helicopter is called into a bonus that is
    // already running and has to pick up the golden look by itself.
    Economy().ActivateGoldenBooster();
    Throw(kSea);
    ASSERT_TRUE(player.WaitFor([] { return Train().IsRunning(); }, 2));
    player.Wait(0.1);
    EXPECT_TRUE(paintedWith(RefineryManager::Instance->goldenMaterial));
    ASSERT_TRUE(player.WaitFor([] { return !Economy().IsGoldenActive; }, 120));
    EXPECT_TRUE(paintedWith(RefineryManager::Instance->defaultMaterial));
}

TEST_F(CarriersTest, OnTheOlderSitePickerTrucksCarryAndTheTrackTrainGainsAWagonForEachMachine) {
    player.options.config.tutorial = Config::Tutorial::Older;
    StartIdle(4);
    EXPECT_TRUE(All<TrainHandlerNew>().empty());
    EXPECT_TRUE(Delivers(kLand));
    EXPECT_TRUE(Delivers(kSea));
    EXPECT_TRUE(Delivers(kDesert));
    const double money = State().money;
    EXPECT_TRUE(player.WaitFor([&] { return State().money > money; }, 60));

    std::vector<bool> wagons;
    for (const auto& wagon : All<TrainPicker>().at(0)->bogiesShow)
        wagons.push_back(wagon->IsActive());
    // Of the machines in places 0 to 3, two stand on land, and two of the four wagons show.
    EXPECT_EQ(wagons, (std::vector{true, true, false, false}));
}

TEST_F(CarriersTest, OnTheOlderSiteASpeedUpgradeKeepsTheTapBoostOfTheTrucksAndTheTrackTrain) {
    player.options.config.tutorial = Config::Tutorial::Older;
    StartIdle(3);
    const auto speeds = [] {
        std::vector<float> all{All<TrainPicker>().at(0)->tracks.at(0)->speed};
        for (const OilPickerTruckNew* truck : All<OilPickerTruckNew>())
            all.push_back(truck->splineController->speed);
        return all;
    };
    // The track train is heavy, and takes a moment to reach a new speed.
    constexpr double kSettle = 1.5;
    TapTwice();
    UpgradeSpeed();
    KeepTapping(kSettle);
    // Both boosted readings follow the same 1.5 seconds of tapping. They are compared exactly, so
    // the track train must have settled before either is taken.
    const auto upgraded = speeds();
    player.Wait(2 * kSettle);
    const auto atRest = speeds();
    TapTwice();
    KeepTapping(kSettle);
    EXPECT_NE(speeds(), atRest);
    EXPECT_EQ(upgraded, speeds()) << "as if the taps had begun after the upgrade";
}

TEST_F(CarriersTest, OfThePickerTrucksOnlyTheDesertsUnloadsAtAnExportPointOnItsWay) {
    player.options.config.tutorial = Config::Tutorial::Older;
    StartIdle(3);
    ExportPointDesert& exportPoint = *Delivery().exportPointDesert;
    AddExportStop(exportPoint, *Site::TruckLoop());
    // Between the first land machine and the refinery, where the land truck is loaded.
    exportPoint.Owner().Add<Collider>(
        {.size = Vec3{4}, .centre = exportPoint.Owner().ToLocal({0, 0, 0}), .tag = kExportPointTag});

    // The land truck crosses the stop's collider fully loaded, and five barrels at the refinery
    // prove that it left none there. This also keeps the export point empty, so the desert load
    // can be counted as exactly five.
    EXPECT_TRUE(Delivers(kLand));
    Throw(kDesert);
    EXPECT_TRUE(player.WaitFor([&] { return exportPoint.countIndex == kLoad; }, 40));
}

} // namespace
} // namespace tarnvale
