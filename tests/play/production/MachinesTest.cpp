/*
 * Plays the whole game to check the machines: when a barrel is counted and when it is paid, how
 * upgrades bring new machines and styles, and which look the parts wear. A thrown barrel is
 * counted in the storage at once but shown and paid only when it lands, and several tests work in
 * the gap between the two. Those about pay use a site with a single machine that no carrier
 * visits, so the balance moves only through its barrels.
 */
#include "core/events/EventManagerScript.h"
#include "engine/camera/TouchCamera.h"
#include "engine/graphics/ParticleSystem.h"
#include "play/MachineFixture.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/machines/MoneyIncreamentNew.h"
#include "production/refinery/RefineryManager.h"

namespace tarnvale {
namespace {

using MachinesTest = MachineFixture;

// Counts the slots that are visibly filled, which lags behind countIndex while barrels are in the
// air.
int ShownBarrels(const StorageNew& storage) {
    return static_cast<int>(
        std::ranges::count_if(storage.showBarrels, [](const auto& slot) { return slot->IsOn(); }));
}

TEST_F(MachinesTest, ABarrelIsPaidAsItLandsAndAFullStorageStillPays) {
    StartAlone();
    const MachineBarrelStorageNew& storage = *Machine(0).barrelStorage;
    ASSERT_TRUE(player.WaitFor([&] { return storage.countIndex == 1; }, 2));
    EXPECT_EQ(State().money, 0);
    ASSERT_TRUE(player.WaitFor([&] { return ShownBarrels(storage) == 1; }, 1));
    EXPECT_EQ(State().money, kBarrelPay);

    player.Wait(4.1);
    EXPECT_EQ(TextOf("storage.land.1"), "4/4");
    EXPECT_EQ(ShownBarrels(storage), 4);
    // The storage has been full since the fourth barrel, yet five seconds still bring five
    // payments. The received count stays at four, so barrels that find no room earn money without
    // entering the books.
    EXPECT_NEAR(EarnedIn(5), 5 * kBarrelPay, 0.01);
    EXPECT_EQ(storage.BarrelsReceived(), 4);

    GiveMoney(500);
    Tap("upgrade.capacity");
    player.Wait(1.1);
    EXPECT_EQ(TextOf("storage.land.1"), "5/5");
}

TEST_F(MachinesTest, EveryMachineThrowsABarrelEachCycleInEveryStyle) {
    // The large capacity matters because a full storage stops counting what it receives, and the
    // comparison below would then fall short.
    StartWithMachines(12, {{"machinesCapacityOnStart", 100}});
    for (int style = 0; style < 3; ++style) {
        std::vector<std::int64_t> before;
        for (int index = 0; index < 12; ++index)
            before.push_back(Machine(index).barrelStorage->BarrelsReceived());
        // One barrel takes 2 / speed seconds, so this is time for three: at a speed of 2 it is 3
        // seconds.
        player.Wait(3 * 2 / Economy().EmployeeSpeed());
        for (int index = 0; index < 12; ++index)
            EXPECT_EQ(Machine(index).barrelStorage->BarrelsReceived() - before[index], 3)
                << style << ", " << index;

        // The last round asks for a style beyond the last, which changes nothing.
        const MachineOperatorNew& old = Machine(2);
        for (const auto type :
             {MachineType::LandMachine, MachineType::SandMachine, MachineType::WaterMachine})
            MachinesHandlerNew::Instance->UpdateMachineLockers(style + 1, type);
        player.Wait(1.2);
        EXPECT_EQ(State().machines, 12);
        // The old machine was looked up before the change, so it should be switched off along with
        // its storage, except in the last round, where it stays.
        EXPECT_EQ(old.Owner().IsActive(), style == 2);
        EXPECT_EQ(old.barrelStorage->Owner().IsActive(), style == 2);
    }
}

TEST_F(MachinesTest, EightUpgradesFlyTheCameraToASecondMachineWhichIsBackAfterARelaunch) {
    StartAlone();
    GiveMoney(1e7);
    for (int upgrade = 0; upgrade < 8; ++upgrade) {
        player.Wait(0.6);
        // The bar is read before the tap, so it goes from 2 / 10 to 9 / 10 over the eight rounds,
        // and it is the eighth tap that fills it.
        EXPECT_EQ(TextOf("unlockBar"), std::to_string(2 + upgrade) + " / 10");
        EXPECT_EQ(State().machines, 1);
        Tap(upgrade % 2 ? "upgrade.profit" : "upgrade.capacity");
    }
    const Object& marks = *Machine(1).Owner().Parent()->Find("marks");
    // While the camera flies, the player's control of it is off and the marks at the new plot are
    // showing; both must be reversed once the machine is there.
    EXPECT_FALSE(GameManagerNew::isCameraEnable);
    EXPECT_TRUE(marks.IsActive());

    ASSERT_TRUE(player.WaitFor([] { return State().machines == 2; }, 0.6));
    EXPECT_TRUE(GameManagerNew::isCameraEnable);
    EXPECT_FALSE(marks.IsActive());
    EXPECT_LT(glm::distance(Scenes::Current().Find<TouchCamera>()->Focus(), Machine(1).Owner().Position()),
              6);
    EXPECT_EQ(Machine(1).machineType, MachineType::SandMachine);
    EXPECT_EQ(Journalled("machine_unlocked"), 1);

    Relaunch();
    player.Wait(0.6);
    EXPECT_EQ(State().machines, 2);
    // Four of the eight upgrades went to capacity, one slot each, so 4 has become 8 and has
    // survived the relaunch.
    EXPECT_EQ(TextOf("storage.sand.1"), "0/8");
}

// The bar hires a machine one upgrade after the levels have made it due, so a launch must start only those
// that it has hired, and its own bar update must bring no second copy of one.
TEST_F(MachinesTest, ALaunchRunsTheMachinesThatTheBarHiredAndTheNextOneComesAtItsFill) {
    struct Case {
        int levels;
        int atLaunch;
        std::string bar;
    };
    Start(Preset::Played);
    for (const auto& [levels, atLaunch, bar] :
         {Case{10, 1, "9 / 10"}, Case{11, 2, "0 / 10"}, Case{20, 2, "9 / 10"}, Case{21, 3, "0 / 10"},
          Case{110, 11, "9 / 10"}}) {
        SCOPED_TRACE(levels);
        // The stored index is two below the levels. Bar and machines both follow from levels - 1:
        // for 20 that is 19, so the bar shows 9 and 1 + 1 = 2 machines run; for 21 it is 20, so 0
        // and 3.
        Relaunch(0, {{"MultiplyFactorEarningIndex", levels - 2}});
        const TouchCamera& camera = *Scenes::Current().Find<TouchCamera>();
        const Vec3 view = camera.Focus();
        const int unlocked = Journalled("machine_unlocked");
        // Machines start one after another, about a quarter of a second apart, so the wait grows
        // with their number: 4.25 seconds for 11.
        player.Wait(0.25 * atLaunch + 1.5);
        EXPECT_EQ(State().machines, atLaunch);
        EXPECT_EQ(TextOf("unlockBar"), bar);
        EXPECT_EQ(Journalled("machine_unlocked"), unlocked);
        EXPECT_LT(glm::distance(camera.Focus(), view), 0.01f);
        EXPECT_TRUE(GameManagerNew::isCameraEnable);

        // The upgrade after 9 / 10 brings a new machine, and the one after 0 / 10 none.
        const int hired = bar == "9 / 10";
        GiveMoney(1e30);
        Tap("upgrade.profit");
        player.Wait(1.5);
        EXPECT_EQ(State().machines, atLaunch + hired);
        EXPECT_EQ(Journalled("machine_unlocked"), unlocked + hired);
        // So that no station is affordable, which would fly the camera to it at the next launch.
        SetBalance(0);
    }
}

TEST_F(MachinesTest, TheGoldenLookReachesEveryBarrelAndTheOilAndGoesAgain) {
    StartAlone();
    player.Wait(1);
    const RefineryManager& refinery = *RefineryManager::Instance;
    const auto& production = *Machine(0).Owner().Get<MoneyIncreamentNew>();
    for (const bool isGolden : {true, false}) {
        // Raising the event directly gives both looks in turn, without waiting for a bonus to run
        // out.
        EventManagerScript::OnGoldenBoosterActive.Raise(refinery.goldenMaterial, isGolden);
        const MaterialPtr& look = isGolden ? refinery.goldenMaterial : refinery.defaultMaterial;
        EXPECT_EQ(Machine(0).barrelStorage->Slot(0).Get<MeshRenderer>()->material, look);
        EXPECT_EQ(Machine(0).Owner().GetAll<DrillBarel>().at(0)->meshRenderer->material, look);
        EXPECT_EQ(Scenes::Current().Find<BarrelObjectNew>()->barrelMesh->material, look);
        // The oil has a material of its own to return to, not the default one that the barrels
        // share.
        EXPECT_EQ(production._oilParticle->material == production.oilOriginal, !isGolden);
    }
}

TEST_F(MachinesTest, DividersOfZeroAndAStyleThatDoesNotExistLeaveAWorkingMachine) {
    StartAlone({{"bar_mod_divider", 0}, {"machine_earning_divider", 0}, {"LandMachinemachineNo", -7}});
    player.Wait(2);
    EXPECT_EQ(State().machines, 1);
    EXPECT_NEAR(EarnedIn(1), kBarrelPay, 0.01);
}

TEST_F(MachinesTest, ABarrelThatIsTakenOverInFlightIsBookedAtOnce) {
    StartAlone({{"machinesCapacityOnStart", 1000}});
    // With the animator off the machine throws nothing by itself, so the barrels are exactly those
    // added below.
    Machine(0).animator->SetEnabled(false);
    const int pool = BarrelsSystemNew::Instance->poolAmount;
    // The loop runs within one frame, so nothing can land meanwhile. With a pool of 10, throws 11
    // to 13 must reuse barrels still in flight; those three are paid at once, 300, and the 10 in
    // the air bring 1000 as they land.
    for (int barrel = 0; barrel < pool + 3; ++barrel)
        Machine(0).AddBarrel();
    EXPECT_NEAR(State().money, 3 * kBarrelPay, 0.01);
    EXPECT_NEAR(EarnedIn(2), pool * kBarrelPay, 0.01);
}

TEST_F(MachinesTest, AnEmptiedStorageGivesNoMoreAndPaysOnlyForTheSlotThatItStillCounts) {
    StartAlone();
    Machine(0).animator->SetEnabled(false);
    MachineBarrelStorageNew& storage = *Machine(0).barrelStorage;
    for (int barrel = 0; barrel < 3; ++barrel)
        storage.AddBarrel();
    // The three barrels are taken out before they have landed, which leaves their flights without
    // a storage entry behind them.
    for (int barrel = 0; barrel < 3; ++barrel)
        EXPECT_NE(storage.RemoveBarrel(), nullptr);
    EXPECT_EQ(storage.RemoveBarrel(), nullptr);
    EXPECT_EQ(TextOf("storage.land.1"), "0/4");
    // Three barrels come down, but only one is paid: 100, not 300.
    EXPECT_NEAR(EarnedIn(2), kBarrelPay, 0.01);
}

} // namespace
} // namespace tarnvale
