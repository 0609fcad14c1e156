/*
 * Checks the booster that sets a super machine over each running machine, hides and stops the
 * machine beneath, and gives it back on leaving. The tests start a number of machines, trigger the
 * booster through the economy or the machines handler, wait for the landing or the exit, and
 * compare both sides with ExpectCovered. What matters is that no order of starting, leaving,
 * hiring or swapping leaves a machine hidden.
 */
#include "play/MachineFixture.h"
#include "production/machines/SuperMachineOperatorNew.h"

namespace tarnvale {
namespace {

class SuperMachinesTest : public MachineFixture {
protected:
    // Counts over the whole handler, so a super machine standing where no machine runs would upset
    // the count as well.
    static std::ptrdiff_t Showing() {
        return std::ranges::count_if(MachinesHandlerNew::Instance->crabSuperMachines,
                                     [](const auto& super) { return super->Owner().IsActive(); });
    }

    /// Expects the first `count` machines to be hidden and still under their super machines, or else whole
    /// and at work.
    void ExpectCovered(int count, bool covered) {
        EXPECT_EQ(Showing(), covered ? count : 0);
        for (int index = 0; index < count; ++index) {
            // A covered machine is shrunk to nothing and not switched off, so its scale is what
            // shows it; the tolerance lets the scaling end slightly off.
            EXPECT_NEAR(Machine(index).Owner().LocalScale().x, covered ? 0 : 1, 0.02) << index;
            EXPECT_EQ(Machine(index).animator->IsRunning(), !covered) << index;
        }
    }

    // The 1.5 seconds give the super machines time to land and cover their machines.
    void StartBooster() {
        Economy().ActivateSuperBooster();
        player.Wait(1.5);
    }
};

TEST_F(SuperMachinesTest, TheyCoverTheRunningMachinesPayForEachThrowAndLeave) {
    StartWithMachines(3, {{"super_boost_stay_time", 4}});
    // The second round shows that leaving puts everything back so that the booster can be used
    // again. It lasts 1.5 + 3.5 = 5 seconds, longer than the stay of 4.
    for (int round = 0; round < 2; ++round) {
        StartBooster();
        ExpectCovered(3, true);
        if (round == 0) {
            // Each throws two barrels in a cycle.
            EXPECT_NEAR(EarnedIn(2 / Economy().EmployeeSpeed()), 3 * 2 * kBarrelPay, 0.01);
            EXPECT_TRUE(player.WaitFor([] { return State().stock > 0; }, 2));
        }
        player.Wait(3.5);
        ExpectCovered(3, false);
    }
}

TEST_F(SuperMachinesTest, EveryWayOfLeavingUncoversEveryKindOfMachine) {
    using Super = SuperMachineOperatorNew;
    StartWithMachines(3);
    // Each exit is called on all three machines, whatever their kind, so an exit must not depend
    // on matching the machine it uncovers.
    for (const auto leave :
         {&Super::SuperLandComplete, &Super::SuperDesertComplete, &Super::SuperWaterComplete}) {
        // Before it has landed, and at work.
        for (const double stay : {0.06, 1.5}) {
            MachinesHandlerNew::Instance->SuperActivate();
            player.Wait(stay);
            for (int index = 0; index < 3; ++index)
                std::invoke(leave, *Machine(index).superCrab);
            player.Wait(1);
            ExpectCovered(3, false);
        }
    }
}

TEST_F(SuperMachinesTest, ABoosterThatStartsAsTheyLeaveBringsThemBack) {
    StartWithMachines(3);
    StartBooster();
    Economy().DeactivateSuper();
    // Too short for the exit to finish, so the new booster starts in the middle of it. The old
    // exit must not uncover the machines afterwards.
    player.Wait(0.3);
    StartBooster();
    ExpectCovered(3, true);
}

TEST_F(SuperMachinesTest, TheyFollowTheMachinesThroughAnotherOrderAHireAndAStyleSwap) {
    StartWithMachines(2, {{"machines_unlock_names", "water,desert"}});
    ASSERT_EQ(Machine(0).machineType, MachineType::WaterMachine);
    StartBooster();
    ExpectCovered(2, true);

    // Both changes come while the booster runs: a third machine is hired and another changes its
    // style. The new objects must be covered too, and given back at the end.
    MachinesHandlerNew::Instance->allLockers[2]->StartProcess();
    MachinesHandlerNew::Instance->UpdateMachineLockers(1, MachineType::WaterMachine);
    player.Wait(2);
    ExpectCovered(3, true);

    Economy().DeactivateSuper();
    player.Wait(1);
    ExpectCovered(3, false);
}

} // namespace
} // namespace tarnvale
