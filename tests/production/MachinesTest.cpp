/*
 * Checks the machines from the order in which they unlock to the money that they earn and their
 * replacement by other styles or by super machines. Each test launches its own site, changes the
 * shared game state or tuning directly, and then lets time run or calls the handler. Results are
 * read from the handler, the first machines' storages and the balance. A change to the tuned order
 * has to come before the launch, which is when the lockers are put in order.
 */
#include "core/events/EventManagerScript.h"
#include "core/tuning/Preferences.h"
#include "production/Pace.h"
#include "production/SmallSite.h"

namespace tarnvale {
namespace {

using MachinesTest = SmallSite;

TEST_F(MachinesTest, TheUnlockOrderFollowsTheTunedCycle) {
    // The cycle is gone through again until the plots of the terrains it names are used up. With
    // two plots each, "water,water,land" gives W, W, L and then just L, as no water is left; sand
    // is not named and stays out. An unknown name such as "moon" is skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"land,desert,water", "LSWLSW"}, {"", "LLSSWW"}, {"water,water,land", "WWLL"}, {"land,moon", "LL"}};
    for (const auto& [cycle, expected] : cases) {
        Preferences::Instance().machines_unlock_names = cycle;
        LaunchSite();
        std::string order;
        for (const auto& locker : Machines().allLockers)
            order += ToString(locker->machineType).front();
        EXPECT_EQ(order, expected) << cycle;
        Relaunch();
    }
}

TEST_F(MachinesTest, HiringStartsTheMachineThatIsDueAndNoneBeyondTheLast) {
    LaunchSite();
    Game().earningIndex = 8;
    Machines().SetMachinesCount();
    Machines().HireMachine();
    Machines().HireMachine();
    EXPECT_TRUE(Machines().IsFirstSandMachineOn());
    EXPECT_EQ(Delivery().MaxLandPickersCapacity(), 1 + 3 + 20);
    EXPECT_EQ(Delivery().MaxDesertPickersCapacity(), 1 + 3 + 10);

    // This moves the count to 6, the number of lockers, so the hire that follows finds no machine
    // to start. The analytics figure stays at the two real hires above.
    Game().earningIndex = 500;
    Machines().SetMachinesCount();
    Machines().HireMachine();
    EXPECT_EQ(Machines().currentMachineUnlock, 6);
    EXPECT_EQ(Machines().machinesUnLockedAnalytics, 2);
}

TEST_F(MachinesTest, SpeedFollowsTapsAndBoosters) {
    LaunchSite();
    Game().satisfiedSpeed = 5;
    // A tap, a bonus or a shop boost alone gives 5, the same as satisfiedSpeed. A tap with the
    // bonus gives half as much again, 7.5, and a tap with the shop boost gives 6.
    const struct {
        bool tap, bonus, shop;
        float factor, expected;
    } cases[] = {{false, false, false, 1, 2}, {true, false, false, 4, 5}, {true, true, false, 4, 7.5f},
                 {false, true, false, 2, 5},  {true, false, true, 3, 6},  {false, false, true, 2, 5}};
    for (const auto& each : cases) {
        Game().IsTap = each.tap;
        Game().tempBooster = each.bonus;
        Game().isBoostEnable = each.shop;
        Game().boostFactor = each.factor;
        EXPECT_FLOAT_EQ(MachineSpeed(), each.expected) << each.tap << each.bonus << each.shop;
    }
}

TEST_F(MachinesTest, AFullStorageStillPaysAndAnyRiseInCapacityFreesIt) {
    LaunchSite();
    // Without the train nothing empties this land storage, so it fills to 4 and stays full while
    // ten barrels are paid for.
    Delivery().trainHandler->DisableMe();
    MachineBarrelStorageNew& storage = *Machine(0).barrelStorage;
    const double start = Balance();
    RunFor(10.5f);
    EXPECT_EQ(storage.storageText->text, "4/4");
    const double perBarrel = Game().GetCurrentEarning().Purge() / 10;
    EXPECT_NEAR(Balance() - start, 10 * perBarrel, 0.01);

    // Capacity goes from 4 to 6 here, but the storage is told by the event. One second later one
    // more barrel is in, hence 5/6.
    Game().countIndex += 2;
    EventManagerScript::UpgradePressed();
    RunFor(1);
    EXPECT_EQ(storage.storageText->text, "5/6");
}

TEST_F(MachinesTest, ABarrelTakenOverInTheAirIsStillPaid) {
    LaunchSite();
    // Raises the capacity far enough that a full storage plays no part in the result.
    Game().countIndex = 100;
    const double start = Balance();
    const int pooled = BarrelsSystemNew::Instance->poolAmount;
    // No time passes in this loop, so no barrel can land. The first calls use up the pool, and the
    // last 3 take over barrels still in the air, which are paid for at that moment. The rest are
    // not paid yet.
    for (int barrel = 0; barrel < pooled + 3; ++barrel)
        Machine(0).AddBarrel();
    EXPECT_NEAR(Balance() - start, 3 * Game().GetCurrentEarning().Purge() / 10, 0.01);
}

TEST_F(MachinesTest, AStyleSwapKeepsTheCarriersWorking) {
    LaunchSite();
    StartAllMachines();
    RunFor(10);
    const Ref<Object> oldHelicopter = Machine(2).barrelStorage->helicopter;
    ASSERT_TRUE(oldHelicopter->IsActive());
    for (const auto type : {MachineType::LandMachine, MachineType::SandMachine, MachineType::WaterMachine})
        Machines().UpdateMachineLockers(99, type);
    EXPECT_FALSE(oldHelicopter->IsActive());
    // One operator for each plot. A count above 6 would mean that machines of the old style were
    // still running beside the new ones.
    EXPECT_EQ(Sum<MachineOperatorNew>(&Component::IsRunning), 6);

    RunFor(60);
    for (int index = 0; index < 6; ++index) {
        // More received than in stock means that a carrier has taken some away since the swap.
        const MachineBarrelStorageNew& storage = *Machine(index).barrelStorage;
        EXPECT_GT(storage.BarrelsReceived(), storage.countIndex) << index;
    }
}

TEST_F(MachinesTest, SuperMachinesStandInForTheirMachinesAndGiveThemBack) {
    LaunchSite();
    for (int round = 0; round < 2; ++round) {
        const int stock = Refinery().storageCount;
        const auto received = Machine(0).barrelStorage->BarrelsReceived();
        Machines().SuperActivate();
        RunFor(5);
        // Just one, since only the first machine has been started on this site.
        EXPECT_EQ(Sum<SuperMachineOperatorNew>(&Component::IsRunning), 1);
        EXPECT_GT(Refinery().storageCount, stock);
        EXPECT_EQ(Machine(0).barrelStorage->BarrelsReceived(), received);

        Machines().SuperDisable();
        // Gives the disappear clip time to reach its event, which calls OffSuperMachine. The scale
        // checked below was changed by ShrinkSimpleMachine when the super machine appeared.
        RunFor(1.5f);
        EXPECT_EQ(Sum<SuperMachineOperatorNew>(&Component::IsRunning), 0);
        EXPECT_TRUE(Machine(0).animator->IsEnabled());
        EXPECT_EQ(Machine(0).Owner().LocalScale(), Vec3(1));
    }
}

} // namespace
} // namespace tarnvale
