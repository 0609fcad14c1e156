/*
 * Plays the refinery in a running scene: seeds saved values, lets game time pass and checks stock,
 * station sales, belts and cans through live objects and on-screen text. StartPriced or Start has
 * to come first, because the helpers here read and change objects of the scene it builds. Where a
 * test relaunches, it tells what is stored from what lives only in the session.
 */
#include "core/events/EventManagerScript.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "play/StationFixture.h"
#include "production/refinery/ConveyorBeltScript.h"
#include "production/refinery/RefineryStorageNew.h"
#include "production/stations/TapToUnlock.h"
#include "scenes/site/SiteLayout.h"
#include "support/Ledger.h"

#include <algorithm>

namespace tarnvale {
namespace {

class RefineryTest : public StationFixture {
protected:
    /// Leaves the stock and the balance to the test, and the camera to the player.
    static void HaltMachinesAndTours() {
        // Barrels handed over through GiveTruck, GiveSuper or TakeFromHelicopter still count with
        // this collider off, so a test can add to the stock by those calls.
        Refinery().refineryStorage->Owner().Get<Collider>()->SetEnabled(false);
        // The match is on the owner's exact name, so other animators keep running.
        for (Animator* animator : All<Animator>())
            if (animator->Owner().name == "machine")
                animator->SetEnabled(false);
        for (PsUnLocker* unlocker : All<PsUnLocker>())
            unlocker->isAllowToCheckTutorial = false;
    }

    // Adds what a station has sold to what it still holds, so the count does not fall when a pump
    // sells during the wait.
    static std::int64_t UnitsDelivered(std::string_view name) {
        return Station(name).currentStorage + Station(name).UnitsSold();
    }

    // Holds when a running mesh under "belts" has a vertex within 1.5 units of the point. Vertices
    // are compared as stored, without the part's transform, so mesh and point must share one
    // coordinate space.
    static bool IsBeltShownAt(Vec3 point) {
        for (const MeshRenderer* part : Scenes::Current().Root().Find("belts")->GetAll<MeshRenderer>())
            if (part->IsRunning() &&
                std::ranges::any_of(part->mesh->vertices, [&](const Mesh::Vertex& vertex) {
                    return glm::distance(vertex.position, point) < 1.5f;
                }))
                return true;
        return false;
    }
};

// The 54 units come out even: six land stations take 3 each and the six others 6 each, 18 + 36 =
// 54. The stock has to read 0 first, or the shares would still be changing.
TEST_F(RefineryTest, TheStockReachesEveryPumpWithAnEqualShareForEachTerrain) {
    StartPriced(AllOpen({{"storageCountrefinery", 54}, {"patrolCaneMoveSpeedrefinery", 21.f}}));
    HaltMachinesAndTours();
    // The shares below hold only with all twelve stations open, so the test stops here otherwise.
    ASSERT_EQ(State().stations, 12);

    Economy().IsTap = true;
    player.Wait(22);
    EXPECT_EQ(TextOf("refinery.stock"), "0");
    for (const Site::StationPlan& plan : Site::Stations())
        EXPECT_EQ(UnitsDelivered(plan.name), plan.terrain == Site::Terrain::Land ? 3 : 6) << plan.name;
}

// While the player taps, the stock leaves faster than the slowest cans come back from the sorter.
TEST_F(RefineryTest, TappingSendsOutNoMoreUnitsThanThereAreCansToCarryThem) {
    // More than three times the 60 cans that may be on the storage path at once, so the cans and
    // not the stock set the limit.
    constexpr int kStock = 200;
    StartPriced({{"storageCountrefinery", kStock}});
    HaltMachinesAndTours();
    const Ledger ledger(Scenes::Current().Root());
    Economy().IsTap = true;
    player.Wait(5);
    EXPECT_EQ(Refinery().CansOnStoragePath(), 60);
    // The total reads 200 while cans are still under way and again once the stock is empty, so no
    // unit is lost or counted twice in between.
    EXPECT_EQ(ledger.Delivered(), kStock);
    player.Wait(30);
    EXPECT_EQ(ledger.Delivered(), kStock);
    EXPECT_EQ(State().stock, 0);
}

// With the first station saved as locked no station draws on the stock, so the three barrels can
// still be read there at the end.
TEST_F(RefineryTest, BarrelsFromEverySenderLandInTheStockAndTheDoorsFollowTheHelicopter) {
    StartPriced({{"IsPsUnlockedstation.first", 0}});
    HaltMachinesAndTours();
    RefineryStorageNew& intake = *Refinery().refineryStorage;
    const Object& door = *Refinery().Owner().Find("door");
    // One plain object serves as the sender for all three ways of delivery, which shows that the
    // intake needs no particular kind of sender.
    const Object& sender = Refinery().Owner().AddChild("sender", {-20, 15, 0});

    intake.GiveTruck(sender);
    intake.GiveSuper(sender);
    intake.TakeFromHelicopter(sender);
    // The door is told to close at once, yet it must still be open a second later and shut only
    // after that.
    intake.CloseDoor();
    player.Wait(1);
    // Up().y is the cosine of the door's tilt: below 0 it has swung past 90 degrees, above 0.99 it
    // is back within about 8 degrees of upright.
    EXPECT_LT(door.Up().y, 0);
    player.Wait(4);
    EXPECT_GT(door.Up().y, 0.99f);
    EXPECT_EQ(TextOf("refinery.stock"), "3");
}

TEST_F(RefineryTest, ATapBuysAStationOnceAndItIsOpenAtTheNextLaunch) {
    // Capturing starts before the launch, since the price lists are read and reported while the
    // game starts.
    testing::internal::CaptureStderr();
    // One word that is no number spoils the whole land list, including its valid 34. The water
    // list is good but has two prices, so the third sign reuses 142. Prices are given in
    // thousands.
    StartPriced({{"process_buy_amount", std::string("34,seventy")},
                 {"process_buy_amount_water", std::string("85,142")}});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\"process_buy_amount\" is unusable"),
              std::string::npos);
    HaltMachinesAndTours();
    EXPECT_EQ(TextOf("station.land.1.price"), "34.0K");
    // The first station is open from the start, and the second sign waits until the one before it
    // has been bought.
    EXPECT_FALSE(IsOnSale("station.first") || IsOnSale("station.land.2"));

    // One short of the price of 34,000, so the tap must change nothing.
    SetBalance(33'999);
    Tap("station.land.1");
    EXPECT_EQ(State().stations, 1);

    SetBalance(40'000);
    // At 40,000 the first sign can be paid for and the next, at 75,000, cannot, which the colours
    // have to show.
    EXPECT_NE(Unlocker("station.land.1")._sharedMaterial->color,
              Unlocker("station.land.2")._sharedMaterial->color);
    Tap("station.land.1");
    EXPECT_EQ(State().stations, 2);
    EXPECT_EQ(Journalled("process_unlocked"), 1);
    // 40,000 - 34,000 = 6,000, with some room for other small changes to the balance.
    EXPECT_NEAR(State().money, 6000, 100);
    EXPECT_FALSE(IsOnSale("station.land.1"));
    EXPECT_EQ(TextOf("station.land.2.price"), "75.0K") << "The built-in list stands in for the bad one";
    EXPECT_EQ(Unlocker("station.water.3").unlockAmount.ToString(), "142.0K") << "The last price holds on";

    Refinery().UpdateStorageInstant(500);
    // The stock is read back and not taken as 500, and it is compared right after the relaunch,
    // before the open stations have time to draw on it.
    const int stock = State().stock;
    Relaunch();
    EXPECT_EQ(State().stock, stock);
    player.Wait(1.1);
    EXPECT_EQ(State().stations, 2);
    EXPECT_FALSE(IsOnSale("station.land.1"));
    EXPECT_TRUE(IsOnSale("station.land.2"));
    EXPECT_EQ(Journalled("process_unlocked"), 1) << "Opening it again is no purchase";
}

// The second price is valid, yet the list is dropped as a whole. The balance proves which price
// was charged: 40,000 less the built-in 34,000 is 6,000, whereas a price below zero would have
// added money.
TEST_F(RefineryTest, APriceListWithANegativePriceGivesWayToTheBuiltInOne) {
    testing::internal::CaptureStderr();
    StartPriced({{"process_buy_amount", std::string("-34,75")}});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\"process_buy_amount\" is unusable"),
              std::string::npos);
    HaltMachinesAndTours();
    EXPECT_EQ(TextOf("station.land.1.price"), "34.0K");
    SetBalance(40'000);
    Tap("station.land.1");
    EXPECT_EQ(State().stations, 2);
    EXPECT_NEAR(State().money, 6000, 100);
}

TEST_F(RefineryTest, NoSignIsEverShownWithoutItsPrice) {
    // Returns the names of the signs that are active but have an empty price, and an empty string
    // when there are none.
    const auto blankSigns = [] {
        std::string blank;
        for (const PsUnLocker* unlocker : All<PsUnLocker>())
            if (unlocker->tapToUnlock->Owner().IsActive() && unlocker->tapToUnlock->priceText->text.empty())
                blank += unlocker->Owner().name + " ";
        return blank;
    };
    // Passes when the wait times out, so the signs are looked at all through the first 1.5 seconds
    // and not just at their end. The assignment inside the condition keeps the names for the
    // failure message.
    const auto watchTheLaunch = [&] {
        std::string blank;
        EXPECT_FALSE(player.WaitFor([&] { return !(blank = blankSigns()).empty(); }, 1.5)) << blank;
    };
    Start(Preset::Played, Tuned());
    watchTheLaunch();
    EXPECT_TRUE(IsOnSale("station.land.1"));
    SetBalance(1e6);
    Tap("station.land.1");
    EXPECT_EQ(State().stations, 2);
    // The second launch starts with a bought station, so the signs are set up from saved progress
    // this time.
    Relaunch();
    watchTheLaunch();
    EXPECT_TRUE(IsOnSale("station.land.2"));
}

TEST_F(RefineryTest, BoughtStationsAreNeitherSoldNorRegisteredNorShownAgain) {
    StartPriced(AllOpen());
    // Enough for any station, so a sale that does not happen cannot be put down to lack of money.
    SetBalance(1e9);
    player.Wait(1);
    // Read after the launch has settled. No time passes from here to the last check, which is why
    // the balance can be compared exactly.
    const double balance = State().money;
    for (const Site::StationPlan& plan : Site::Stations()) {
        EXPECT_FALSE(IsOnSale(std::string(plan.name)) || Unlocker(plan.name).tutorialHand->IsActive())
            << plan.name;
        // Calls the unlocking directly, without a sign, on a station that is already open; it must
        // neither charge nor count it again.
        Unlocker(plan.name).UnlockPatrolStation();
    }
    Refinery().UpdateStationsPrice();
    EXPECT_EQ(State().stations, 12);
    EXPECT_DOUBLE_EQ(State().money, balance);
    EXPECT_TRUE(*GameManagerNew::isCameraEnable) << "No tour";
}

// Each cap lets one upgrade step past it. The can speed comes back to it at the next upgrade or launch, the
// belt speed only until the next launch, since its value at the cap is not stored.
TEST_F(RefineryTest, TheCanAndBeltSpeedsStepPastTheirCapsOnce) {
    // Both speeds start just below their caps. The cans go 20.9 + 0.3 = 21.2 and are set back to
    // 21 by the second upgrade; the belt goes 6.98 + 0.05 = 7.03 and stays there.
    StartPriced({{"patrolCaneMoveSpeedrefinery", 20.9f}, {"CurrentSpeedConveyorBelt", 6.98f}});
    for (const float canSpeed : {21.2f, 21.f}) {
        EventManagerScript::SpeedUpgraded();
        EXPECT_FLOAT_EQ(Refinery().patrolCaneMoveSpeed, canSpeed);
        EXPECT_FLOAT_EQ(ConveyorBeltScript::CurrentSpeed(), 7.03f);
    }
    // A stored speed above the cap is brought down to 21 while loading.
    Relaunch(0, {{"patrolCaneMoveSpeedrefinery", 21.2f}});
    EXPECT_FLOAT_EQ(Refinery().patrolCaneMoveSpeed, 21);
}

TEST_F(RefineryTest, EachSignLeadsToTheNextUntilAllAreBought) {
    StartPriced();
    HaltMachinesAndTours();
    SetBalance(1e7);
    // Relies on the plan listing the stations in their order of sale, since a sign is there to tap
    // only once the one before it is bought. Stations already open have no sign and are skipped.
    for (const Site::StationPlan& plan : Site::Stations())
        if (!Station(plan.name).isUnlocked)
            Tap(plan.name);
    EXPECT_EQ(State().stations, 12);
}

// Tuned prices can put a far station before the ones whose belt it shares.
TEST_F(RefineryTest, AStationOpenedOutOfTurnHasItsWholeBeltAndNoOther) {
    StartPriced({{"IsPsUnlockedstation.first", 0}, {"IsPsUnlockedstation.land.5", 1}});
    for (const Vec3 point : Station("station.land.5").splinePath->Points())
        EXPECT_TRUE(IsBeltShownAt(point)) << point.x << " " << point.z;
    // The end of each belt is tested because belts share their earlier stretches, where a point
    // would not tell one station from another.
    for (const Site::StationPlan& plan : Site::Stations())
        EXPECT_EQ(IsBeltShownAt(plan.belt->PointAt(1)), plan.name == "station.land.5") << plan.name;
}

TEST_F(RefineryTest, CansAreGoldenForAsLongAsTheBonusLasts) {
    StartPriced({{"storageCountrefinery", 100}, {"patrolCaneMoveSpeedrefinery", 21.f}});
    // Also true when there are no cans at all, so the test first waits until some are on a belt.
    const auto allWear = [](const MaterialPtr& material) {
        return std::ranges::all_of(All<PatrolCane>(), [&](const PatrolCane* can) {
            return can->meshRenderer->material == material;
        });
    };
    Economy().IsGoldenActive = true;
    // Sent before the wait, so cans that set out after the event are covered too.
    EventManagerScript::GoldenBoosterActivated(Refinery().goldenMaterial, true);
    ASSERT_TRUE(player.WaitFor([] { return Station("station.first").CansOnBelt() > 0; }, 5));
    EXPECT_TRUE(allWear(Refinery().goldenMaterial));
    EventManagerScript::GoldenBoosterActivated(Refinery().goldenMaterial, false);
    EXPECT_TRUE(allWear(Refinery().defaultMaterial));
}

} // namespace
} // namespace tarnvale
