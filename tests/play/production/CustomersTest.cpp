/*
 * Plays the whole game with every station open and follows the customers' vehicles as they queue,
 * fill up, pay and come round again. The tests set a station's storage directly to make its pump
 * dry or well stocked, and use the boost to change the pace. A vehicle's place on its path tells
 * its state: below the fuel stop point it is still coming, exactly on it it stands at the pump,
 * and beyond it it has been served.
 */
#include "core/tuning/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/Collider.h"
#include "play/StationFixture.h"
#include "production/customers/NewVehicleScript.h"
#include "production/customers/VehicleSpriteChangerScript.h"
#include "production/storages/SimpleStorage.h"
#include "scenes/site/SiteLayout.h"

#include <set>

namespace tarnvale {
namespace {

using Vehicles = NewVehicleWiring::Vehicles;

class CustomersTest : public StationFixture {
protected:
    /// Every station is open, and customers are the only income.
    void StartOpen() {
        // The huge divider makes the machines' pay vanish beside a customer's. The balance is
        // cleared last, which also removes what the machines earned while the stations were
        // getting their prices.
        StartPriced(AllOpen());
        Preferences::Instance().machine_earning_divider = 1'000'000'000;
        SetBalance(0);
    }

    static void Boost(int factor) { Economy().UpdateBooster(factor); }
    static float PositionOf(const NewVehicleScript& vehicle) { return vehicle.splineController->Position(); }

    /// Whether one that has not yet left the pump is within a body's length of another.
    static bool AnyTouch(const PatrolStation& station) {
        // Half the longest side stands for the whole body. Two vehicles of 2 by 2 by 6 have a
        // reach of 3 each and touch when their centres are less than 6 apart.
        const auto reach = [](const NewVehicleScript& vehicle) {
            const Vec3 size = vehicle._vehicleCollider->size;
            return std::max({size.x, size.y, size.z}) / 2;
        };
        // Each pair comes up both ways round, so it is enough that one of the two has not passed
        // the pump. Two that have both left it may come close.
        for (const auto& a : station.vehiclesList) {
            for (const auto& b : station.vehiclesList) {
                if (a != b && a->isVehicleIsMoving && b->isVehicleIsMoving &&
                    PositionOf(*a) <= a->fuelStopPoint &&
                    glm::distance(a->Owner().Position(), b->Owner().Position()) < reach(*a) + reach(*b))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(CustomersTest, EveryVehicleOfEveryStationIsServedAndPaysForItsUnits) {
    StartOpen();
    Boost(5);
    for (PatrolStation* station : All<PatrolStation>())
        station->currentStorage = 100;
    const auto vehicles = All<NewVehicleScript>();
    // Vehicles come round again, so a position past the pump is only passing evidence. The set
    // remembers each one that was seen there, until all 48, four for each of 12 stations, have
    // been.
    std::set<const NewVehicleScript*> served;
    std::set<Vehicles> kinds;
    const auto areAllServed = [&] {
        for (const NewVehicleScript* vehicle : vehicles) {
            if (PositionOf(*vehicle) > vehicle->fuelStopPoint) {
                served.insert(vehicle);
                kinds.insert(vehicle->vehicles);
            }
        }
        return served.size() == 48;
    };
    ASSERT_TRUE(player.WaitFor(areAllServed, 30));
    EXPECT_EQ(kinds.size(), 9);

    // A customer pays on leaving, so those at the pumps are let finish.
    Preferences::Instance().min_barrels_pick = Preferences::Instance().max_barrels_pick = 1;
    // With a pick of one, a customer who has already begun needs no more units, and this frame
    // lets it go and pay. Otherwise units would be counted as sold for which no money has come in
    // yet.
    player.Frame();
    double units = 0;
    for (const PatrolStation* station : All<PatrolStation>()) {
        // Four vehicles with at least three units each make 12.
        EXPECT_GE(station->UnitsSold(), 12);
        units += static_cast<double>(station->UnitsSold());
    }
    // Customers are the only income worth counting here, so the balance divided by the price of
    // one unit must give back the units sold.
    EXPECT_NEAR(State().money / Economy().GetCurrentEarning().Purge(), units, 0.1);
}

TEST_F(CustomersTest, QueuesNeitherOverlapNorJamAtAnyPace) {
    StartOpen();
    const struct {
        int boost;
        float framesPerSecond, seconds;
    } paces[] = {{1, 60, 60}, {20, 15, 20}, {20, 60, 8}, {7, 24, 15}, {100, 3, 30}};
    // Boost times frame time sets how far things move in one step. It grows 2000-fold over these
    // cases, from 1/60 to 100/3, and a long step is where a vehicle could run into the one ahead.
    for (const auto [boost, framesPerSecond, seconds] : paces) {
        SCOPED_TRACE(testing::Message() << "boost " << boost << " at " << framesPerSecond);
        Boost(boost);
        player.frameSeconds = 1 / framesPerSecond;
        const auto stations = All<PatrolStation>();
        const auto touches = [&] {
            return std::ranges::any_of(stations, [](auto* s) { return AnyTouch(*s); });
        };
        // Dry pumps gather a queue, which then has to clear.
        for (PatrolStation* station : stations)
            station->currentStorage = 0;
        ASSERT_FALSE(player.WaitFor(touches, seconds / 2));
        for (PatrolStation* station : stations)
            station->currentStorage = 1000;
        ASSERT_FALSE(player.WaitFor(touches, seconds));
        // Fewer than 988 units left means that more than one round of four customers, at three
        // units each, has been served, so the queue did clear.
        for (const PatrolStation* station : stations)
            EXPECT_LT(station->currentStorage, 1000 - 4 * 3);
    }
}

TEST_F(CustomersTest, ACustomerWaitsAtADryPumpAndLeavesHappyWithItsBarrels) {
    using Mood = VehicleSpriteChangerScript::CurrentState;
    StartOpen();
    // With the refinery off, the pump gets only the units that this test puts there.
    Refinery().SetEnabled(false);
    PatrolStation& station = Station("station.land.2");
    NewVehicleScript& first = *station.vehiclesList[0];
    NewVehicleScript& second = *station.vehiclesList[1];
    const auto barrelsOn = [](const NewVehicleScript& vehicle) {
        return std::ranges::count_if(vehicle.simpleStorage->showBarrels,
                                     [](auto& slot) { return slot->IsOn(); });
    };
    player.Wait(25);
    EXPECT_EQ(PositionOf(first), first.fuelStopPoint);
    // A pump that has given nothing yet still shows a twentieth of its gauge.
    EXPECT_FLOAT_EQ(station.fillImage->fillAmount, 0.05f);
    EXPECT_EQ(first.vehicleAnimator->State(), "Lowered");
    EXPECT_EQ(second.vehicleAnimator->State(), "Tipped");
    EXPECT_TRUE(second.vehicleSprite->Owner().IsActive());
    EXPECT_EQ(second.vehicleSprite->currentState, Mood::LowFuel);

    station.currentStorage = 20;
    ASSERT_TRUE(player.WaitFor([&] { return PositionOf(second) > second.fuelStopPoint; }, 10));
    player.Wait(0.5);
    EXPECT_EQ(second.vehicleSprite->currentState, Mood::Happy);
    EXPECT_EQ(barrelsOn(first), 3);
    EXPECT_EQ(barrelsOn(second), 3);

    // Its next visit begins as the first did.
    ASSERT_TRUE(player.WaitFor([&] { return PositionOf(second) < second.fuelStopPoint; }, 30));
    player.Wait(0.1);
    EXPECT_EQ(barrelsOn(second), 0);
    EXPECT_EQ(second.vehicleAnimator->State(), "Tipped");
}

TEST_F(CustomersTest, ARocketRisesUprightAndItsTowerLetsGoEveryTime) {
    StartOpen();
    Boost(2);
    PatrolStation& station = Station("station.sand.2");
    const Animator& tower = *station.vehiclesList[0]->rocketStation;
    // The inner function is kept and called after this one has returned, so it copies the state;
    // the tower outlives both and is held by reference.
    const auto isIn = [&](std::string state) { return [&tower, state] { return tower.State() == state; }; };
    ASSERT_TRUE(player.WaitFor(isIn(VehicleAnimation::kRocketStationOpen), 10));
    for (int launch = 0; launch < 6; ++launch) {
        // Six launches of four rockets run 0, 1, 2, 3, 0, 1, so two of them also fly on a second
        // visit.
        const NewVehicleScript& rocket = *station.vehiclesList[launch % 4];
        ASSERT_TRUE(player.WaitFor([&] { return PositionOf(rocket) == rocket.fuelStopPoint; }, 20));
        // The unit comes only once the rocket stands exactly on its stop, so the tower's change of
        // state belongs to this launch.
        station.currentStorage = 1;
        ASSERT_TRUE(player.WaitFor(isIn(VehicleAnimation::kRocketStationClose), 1));
        ASSERT_TRUE(player.WaitFor([&] { return rocket.Owner().Position().y > 60; }, 5));
        // The up vector's y is the cosine of the tilt, so this tolerance allows less than one
        // degree.
        EXPECT_NEAR(rocket.Owner().Up().y, 1, 1e-4);
        // The tower must leave this state before the next round, which would otherwise take the
        // old state for a new launch.
        ASSERT_TRUE(
            player.WaitFor([&] { return tower.State() != VehicleAnimation::kRocketStationClose; }, 3));
    }
}

} // namespace
} // namespace tarnvale
