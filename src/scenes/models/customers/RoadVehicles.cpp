/*
 * Builds the customers that come by road, from dumper to rickshaw. For each, a mesh function
 * shapes the body, and a public function attaches it, adds its idle movement and returns a Vehicle
 * with its size, barrel slots and exhaust. The dumper's bed and the tank's turret are separate
 * meshes, because they turn against the body. Slots and exhaust positions are plain numbers in the
 * body's space that repeat heights from the mesh functions, so the two have to be changed
 * together.
 */
#include "production/customers/NewVehicleScript.h"
#include "scenes/Palette.h"
#include "scenes/models/customers/VehicleParts.h"
#include "scenes/models/customers/Vehicles.h"
#include "scenes/models/people/Person.h"

namespace tarnvale::Models {
namespace {

using namespace Palette;

// Handed to AddPuffs by all the vehicles here: upwards and towards the back, as they face +Z.
constexpr Vec3 kDrift{0, 1.5, -1};

void DumperChassis(MeshBuilder& m, Color paint) {
    for (const float z : {-1.9f, 2.f})
        Axle(m, z, 1.15, 4.2, paint);
    m.Block({0, 0.9, 0}, {3, 1.1, 6.6}, kSteelDark, 0);
    // From here up, each block starts where the one below ends: 1.9 + 0.7 = 2.6 for the cab, and
    // 2.6 + 1.6 = 4.2 for the light on its roof.
    m.Block({0, 1.9, 2.25}, {3.7, 0.7, 2.7}, paint);
    m.Block({0, 2.6, 2.05}, {2.7, 1.6, 2}, kCard);
    Glazing(m, {0, 3.4, 2.05}, {2.7, 2}, 0.85);
    m.Cylinder({0, 4.2, 2}, 0.3, 0.4, kRed, 5);
    Headlamps(m, {1.2, 2.2, 3.63});
    m.Block({0, 0.8, 3.45}, {3.6, 0.6, 0.5}, kSteel, 0);
}

/// From its hinge at the back.
void DumperBed(MeshBuilder& m, Color paint) {
    // The floor runs forwards from the origin, so a turn about X lifts the front and leaves the
    // hinge in place.
    m.Block({0, 0, 2}, {3.4, 0.3, 4}, paint.Darker(0.3), 0);
    m.MirrorX([&] {
        m.Extrude({1.8, 0, 0}, {{0.2, 0}, {4, 0}, {4.2, 1.7}, {-0.7, 1.3}}, 0.36, paint);
        for (const float z : {1.1f, 2.9f})
            m.Panel({{2.01, 0.7, z}, {0, 90, 0}}, {0.35, 1.1}, paint.Darker(0.25));
    });
    m.Plank({0, 0, 3.9}, {0, 2, 4.15}, {3.9, 0.3}, paint);
    m.Plank({0, 0.1, 0.25}, {0, 1.1, -0.45}, {3.4, 0.25}, paint);
}

void SportsCarBody(MeshBuilder& m, Color paint) {
    for (const float z : {-1.9f, 1.9f})
        Axle(m, z, 0.72, 3.6, kCard);
    m.Extrude({}, {{-3.1, 0.45}, {3.3, 0.45}, {3.3, 1.05}, {1.9, 1.6}, {-3.2, 1.7}}, 3.2, paint, 0.22);
    m.MirrorX([&] {
        // The stripe follows the body's outline a few hundredths above it, with points where the
        // bonnet bends; change the outline and these have to follow. Mirrored, it gives two
        // stripes with a gap of 0.28.
        m.Ribbon({{0.32, 1.11, 3.25}, {0.32, 1.64, 1.9}, {0.32, 1.66, 1}}, 0.36, kCard);
        m.Panel({{1.02, 1.22, 2.98}, {-68, 0, 0}}, {0.55, 0.5}, kLamp);
        m.Block({1, 1.7, -2.9}, {0.2, 0.55, 0.4}, kTyre, 0);
    });
    m.Block({0, 2.25, -3}, {3.5, 0.16, 0.8}, kCard, 0);
    m.Block({0, 1.6, -0.2}, {2.4, 0.12, 2.1}, kTyre, 0);
    m.Plank({0, 1.6, 1.25}, {0, 2.4, 0.75}, {2.6, 0.14}, kWindow);
    m.At({0, 1.05, -0.4}, [&] { Driver(m, {Outfit::Hat::Helmet, kCard, kInk, kInk}); });
}

void TruckBody(MeshBuilder& m, Color paint) {
    for (const float z : {-2.8f, -1.1f, 2.7f})
        Axle(m, z, 0.8, 3.7, kConcrete);
    m.Block({0, 0.7, 0}, {2.8, 0.7, 8}, kSteelDark, 0);
    m.Block({0, 1.2, 1.4}, {3.3, 2.7, 2.2}, paint);
    m.Block({0, 1.2, 3.1}, {2.9, 1.35, 1.7}, paint);
    m.Block({0, 3.9, 1.4}, {2.7, 0.18, 1.7}, kCard, 0);
    Glazing(m, {0, 3.15, 1.4}, {3.3, 2.2}, 0.9);
    m.Panel({0, 1.8, 3.98}, {1.1, 0.9}, kSteel);
    Headlamps(m, {0.95, 1.8, 3.98});
    m.Block({0, 0.65, 4}, {3.4, 0.5, 0.4}, kConcrete, 0);
    // The load floor's top is 1.5 + 0.3 = 1.8, the height at which Truck places its barrels.
    m.Block({0, 1.5, -2}, {3.4, 0.3, 4.2}, kSoil, 0);
    m.MirrorX([&] {
        m.Block({1.6, 1.8, -2}, {0.25, 0.7, 4.2}, kCard, 0);
        // Mirroring gives two pipes, each ending at 4.6. Truck puts its puffs just above the one
        // on the +X side.
        m.Rod({1.45, 1.4, 0.1}, {1.45, 4.6, 0.1}, 0.2, kConcrete, 4);
    });
    m.Block({0, 1.8, -4}, {3, 0.7, 0.22}, kCard, 0);
}

void TankHull(MeshBuilder& m, Color paint) {
    m.MirrorX([&] {
        m.Extrude({1.6, 0, 0}, {{-2.4, 0}, {2.4, 0}, {3.2, 0.9}, {2.8, 1.5}, {-2.8, 1.5}, {-3.2, 0.9}}, 1.1,
                  kTyre);
        // The track is 1.1 thick about x = 1.6 and so ends at 2.15; the wheels at 2.18 lie just
        // outside it.
        for (const float z : {-2.1f, -0.7f, 0.7f, 2.1f})
            m.Disc({{2.18, 0.75, z}, {0, 0, -90}}, 0.55, kSteel, 6);
    });
    m.Block({0, 0.5, 0}, {2.2, 1, 5.4}, paint.Darker(0.3), 0);
    // The top comes to 1.5 + 0.7 = 2.2, which Tank repeats as the height of its turret and its
    // barrel slots.
    m.Taper({0, 1.5, 0}, {4, 6}, {3.4, 5}, 0.7, paint, {0, -0.3});
}

void TankTurret(MeshBuilder& m, Color paint) {
    m.Frustum({}, 1.6, 1.25, 1.2, paint.Lighter(0.15), 8, 0.2);
    m.Rod({0, 0.6, 1}, {0, 0.95, 3.2}, 0.27, paint.Darker(0.3), 6);
    m.Rod({0, 0.93, 3.1}, {0, 1.02, 3.7}, 0.4, kTyre, 6);
    m.At({0, 0.5, -0.2}, [&] { Driver(m, {Outfit::Hat::Helmet, paint.Darker(0.3), kSand, kSand}); });
}

void BikeBody(MeshBuilder& m, Color paint) {
    for (const float z : {-1.6f, 1.7f})
        Axle(m, z, 0.9, 0.65, kConcrete);
    m.Extrude({}, {{-0.8, 0.7}, {0.7, 0.7}, {1.5, 2.4}, {0.4, 2.4}, {0, 1.9}, {-2.3, 2.2}, {-2.1, 1.7}}, 1.1,
              paint);
    m.MirrorX([&] { m.Beam({0.42, 0.9, 1.7}, {0.42, 2.7, 1}, 0.2, kConcrete); });
    m.Beam({-0.95, 2.7, 0.9}, {0.95, 2.7, 0.9}, 0.2, kTyre);
    m.Box({0, 2.3, 1.6}, {0.65, 0.6, 0.5}, kLamp, 0);
    m.At({{0, 2, -0.5}, {14, 0, 0}, Vec3{1.15}}, [&] {
        Rider(m, {Outfit::Hat::Helmet, paint, kCard, kInk});
    });
}

void RickshawBody(MeshBuilder& m, Color paint) {
    Axle(m, -1.5, 0.72, 3.4, kYellow);
    // A narrow wheel in front against the wide axle behind makes it a three-wheeler.
    Axle(m, 2.1, 0.65, 0.6, kYellow);
    m.Prism({0, 0.6, 0}, {{-1.5, -2.5}, {1.5, -2.5}, {1.5, 0.4}, {0.7, 2}, {-0.7, 2}, {-1.5, 0.4}}, 0.5,
            paint);
    m.Block({0, 1.1, -1.5}, {3, 1, 2}, paint);
    m.Taper({0, 1.1, 1.9}, {1.5, 0.8}, {1.9, 0.4}, 1.2, paint, {0, -0.1});
    m.Plank({0, 2.3, 1.8}, {0, 3.1, 1.6}, {1.7, 0.12}, kWindow);
    m.Box({0, 1.7, 2.3}, {0.6, 0.55, 0.3}, kLamp, 0);
    // The awning leaves the driver in plain view from above.
    m.Extrude({}, {{-2.6, 3.6}, {-0.1, 3.6}, {-0.5, 4.1}, {-2.1, 4.1}}, 3.2, kYellow, 0.15);
    m.MirrorX([&] {
        m.Beam({1.35, 2.1, -0.7}, {1.35, 3.6, -0.4}, 0.18, kTyre);
        m.Beam({1.35, 2.1, -2.3}, {1.35, 3.6, -2.4}, 0.18, kTyre);
    });
    m.At({0, 1.6, 0.6}, [&] { Driver(m, {Outfit::Hat::SunHat, kSand, kCard, kInk, Color::Hex(0xC98B5E)}); });
}

// The middle slot comes first, then the one at -X and the one at +X. The order of the list is part
// of the result for whoever fills the slots in turn.
std::vector<Vec3> Abreast(float y, float z, float apart) {
    return {{0, y, z}, {-apart, y, z}, {apart, y, z}};
}

// This one runs from front to back. For the truck, z = -2 and 1.32 apart give -0.68, -2 and -3.32,
// all within a floor that spans -4.1 to 0.1.
std::vector<Vec3> InFile(float y, float z, float apart) {
    return {{0, y, z + apart}, {0, y, z}, {0, y, z - apart}};
}

} // namespace

Vehicle Dumper(Object& body, Color paint) {
    constexpr float kTipped = 28;
    AddMesh(body, "chassis", SharedMesh<DumperChassis>(paint));
    // The hinge is at the back of the chassis. With the bed down its floor's top is at 2.35 + 0.3
    // = 2.65, the height of the barrel slots, which are given in the body's space and don't tilt
    // with the bed.
    Object& bed = AddMesh(body, "bed", SharedMesh<DumperBed>(paint), {0, 2.35, -3.2});
    // A negative turn about X raises the front. The lowering pose falls as 1 - t * t, slowly at
    // first and faster towards the end: 28 degrees at t = 0, 21 at 0.5 and 0 at 1, where "Lowered"
    // takes over.
    const auto tip = [&bed](float degrees) { bed.SetLocalRotation(Euler({-degrees, 0, 0})); };
    // It shakes its empty bed until it gets something to put in it.
    AddThirst(body, Looping("Tipped", 1.2f, [tip](float t) { tip(kTipped + 4 * Wobble(t)); }),
              [tip](float t) { tip(kTipped * (1 - t * t)); }, {.name = "Lowered"});
    return {.size = {4.2, 5.8, 7.4},
            .barrelSlots = {{0, 2.65, -0.4}, {-0.75, 2.65, -1.9}, {0.75, 2.65, -1.9}},
            .barrelScale = 1.35f,
            .exhaust = AddPuffs(body, {0, 1.2, -3.5}, kDrift, 1.5)};
}

Vehicle SportsCar(Object& body, Color paint) {
    AddMesh(body, "car", SharedMesh<SportsCarBody>(paint));
    AddSplutter(body);
    return {.size = {3.6, 3.4, 6.8},
            .barrelSlots = Abreast(1.68, -1.9, 1),
            .exhaust = AddPuffs(body, {0, 0.7, -3.3}, kDrift, 1.2)};
}

Vehicle Truck(Object& body, Color paint) {
    AddMesh(body, "truck", SharedMesh<TruckBody>(paint));
    AddSplutter(body);
    return {.size = {3.7, 4.6, 8.4},
            .barrelSlots = InFile(1.8, -2, 1.32),
            .barrelScale = 1.3f,
            .exhaust = AddPuffs(body, {1.45, 4.7, 0.1}, kDrift, 1.4)};
}

Vehicle Tank(Object& body, Color paint) {
    AddMesh(body, "hull", SharedMesh<TankHull>(paint));
    // The turret turns about its own centre. Its radius of 1.6 about z = 0.2 reaches back to -1.4,
    // so it clears the barrels' places at -2.15 however far it swings.
    Object& turret = AddMesh(body, "turret", SharedMesh<TankTurret>(paint), {0, 2.2, 0.2});
    const auto aim = [&turret](float t) { turret.SetLocalRotation(Euler({0, 38 * Wobble(t), 0})); };
    // The two transitions mirror each other on the same key, true to start scanning and false to
    // stop, so the tank can change over and back repeatedly.
    body.Add<Animator>()
        .AddState({.name = "Parked"})
        .AddState(Looping("Scanning", 4, aim))
        .AddTransition({"Parked", "Scanning", VehicleAnimation::kTank, true})
        .AddTransition({"Scanning", "Parked", VehicleAnimation::kTank, false});
    return {.size = {4.4, 5, 7.6},
            .barrelSlots = Abreast(2.2, -2.15, 1.1),
            .exhaust = AddPuffs(body, {0, 1.4, -3.2}, kDrift, 1.6)};
}

Vehicle Bike(Object& body, Color paint) {
    AddMesh(body, "bike", SharedMesh<BikeBody>(paint));
    AddLoop(body, 1.8f, [&body](float t) { Rock(body, 0, 0, 5 * Wobble(t)); });
    return {.size = {2.6, 4.6, 5.2},
            .barrelSlots = {{0, 2.15, -1.8}, {-1, 1, -1.6}, {1, 1, -1.6}},
            .barrelScale = 0.9f,
            .exhaust = AddPuffs(body, {0, 0.8, -2.5}, kDrift, 1)};
}

Vehicle Rickshaw(Object& body, Color paint) {
    AddMesh(body, "rickshaw", SharedMesh<RickshawBody>(paint));
    // This has to come before the wheelie is added: the code below uses the body's Animator
    // without a null check and starts its transition from the "Purr" state.
    AddSplutter(body);
    const auto wheelie = [&body](float t) {
        const float rise = Wobble(t, 0.5f);
        // Lift and pitch belong together. Tilting by 17 degrees about the origin drops the rear
        // axle, at z = -1.5, by 1.5 * sin 17 = 0.44, and the lift of 0.45 makes up for it, so the
        // back wheels stay on the ground while the front rises.
        Rock(body, 0.45f * rise, -17 * rise);
    };
    // Only a transition into the wheelie is added here, with none leading back to "Purr".
    body.Get<Animator>()
        ->AddState(Looping("Wheelie", 1.3f, wheelie))
        .AddTransition({"Purr", "Wheelie", VehicleAnimation::kRikshawEnd, true});
    return {.size = {3.4, 4.2, 5.6},
            .barrelSlots = Abreast(2.1, -1.5, 0.95),
            .barrelScale = 0.95f,
            .exhaust = AddPuffs(body, {0, 0.8, -2.6}, kDrift, 1.1)};
}

} // namespace tarnvale::Models
