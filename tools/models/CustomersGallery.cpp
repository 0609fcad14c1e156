/*
 * Adds the customers' vehicles and the launch tower to the viewer's list, the vehicles shown as if
 * they were moving.
 */
#include "Gallery.h"
#include "scenes/Palette.h"
#include "scenes/models/customers/Vehicles.h"

namespace tarnvale {

namespace {

using namespace Palette;
using namespace Models;

// Builds the vehicle on a child of the stand, then switches on the wake and exhaust that it
// returns. The function and the paint are captured by value, as the builder runs long after this
// call.
auto UnderWay(Vehicle (*build)(Object&, Color), Color paint) {
    return [=](Object& stand) {
        const Vehicle vehicle = build(stand.AddChild("body"), paint);
        SetAllActive({vehicle.wake, vehicle.exhaust}, true);
    };
}

const Gallery kCustomers{
    {"customers.dumper", UnderWay(Dumper, kYellow)},
    {"customers.sportsCar", UnderWay(SportsCar, kRed)},
    {"customers.truck", UnderWay(Truck, kSpeed)},
    {"customers.tank", UnderWay(Tank, kGrassDark)},
    {"customers.bike", UnderWay(Bike, kGem)},
    {"customers.rickshaw", UnderWay(Rickshaw, kBuy)},
    {"customers.plane", UnderWay(Plane, kRed)},
    {"customers.rocket", UnderWay(Rocket, kRed)},
    {"customers.launchTower", [](Object& stand) { LaunchTower(stand); }},
    {"customers.tug", UnderWay(Tug, kRed)},
    {"customers.freighter", UnderWay(Freighter, kInk)},
};

} // namespace

} // namespace tarnvale
