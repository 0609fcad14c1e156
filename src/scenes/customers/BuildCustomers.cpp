/*
 * Stocks each station in the site's plan with four vehicles, which start switched off. A table
 * picks the make for each station and turn, and the turn also picks the paint. The make's build
 * function returns a model whose size, barrel slots, wake and exhaust then shape the collider,
 * mood bubble, storage and looks added around it. The finished vehicles join their station's list
 * in order of turn. The stations are looked up on the site, not made here, so they have to exist
 * first.
 */
#include "engine/animation/Animator.h"
#include "engine/path/PathFollower.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "production/Contacts.h"
#include "production/customers/NewVehicleScript.h"
#include "production/customers/VehicleSpriteChangerScript.h"
#include "production/stations/PatrolStation.h"
#include "production/storages/SimpleStorage.h"
#include "scenes/Palette.h"
#include "scenes/customers/VehicleLook.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/models/customers/Vehicles.h"
#include "scenes/models/props/Props.h"
#include "scenes/site/SiteLayout.h"

#include <array>

namespace tarnvale {
namespace {

using namespace Palette;
using Vehicles = NewVehicleWiring::Vehicles;

// A turn indexes both a make's paints and a row of the clientele, so both have this length. A row
// with fewer entries would end in null pointers, which BuildCustomers dereferences.
constexpr std::size_t kVehiclesAtStation = 4;
using Paints = std::array<Color, kVehiclesAtStation>;

// Pairs the kind that the customer script is told with the function that builds the model. The two
// are separate because makes can share a kind: the tug and the freighter are both a Ship.
struct Make {
    Vehicles kind;
    Models::Vehicle (*build)(Object& body, Color paint);
    // Picked by the vehicle's turn at its station, not by how often the make has appeared. The
    // third station has dumpers on turns 0, 1 and 3, so they are kYellow, kProfit and kTeal.
    Paints paints;
};

constexpr Color kTeal = Color::Hex(0x22BFB0);
constexpr Color kPink = Color::Hex(0xFF74A8);
constexpr Color kNavy = Color::Hex(0x33508F);
constexpr Paints kCamouflage{Color::Hex(0x7C9448), Color::Hex(0xD2B06A), Color::Hex(0x6F8FA8), kPink};

constexpr Make kDumper{Vehicles::Dumper, Models::Dumper, {kYellow, kProfit, kYellow, kTeal}};
constexpr Make kSportsCar{Vehicles::SportsCar, Models::SportsCar, {kRed, kYellow, kSpeed, kGem}};
constexpr Make kTruck{Vehicles::Truck, Models::Truck, {kRed, kSpeed, kProfit, kTeal}};
constexpr Make kTank{Vehicles::Tank, Models::Tank, kCamouflage};
constexpr Make kBike{Vehicles::Bike, Models::Bike, {kProfit, kPink, kRed, kSpeed}};
constexpr Make kRickshaw{Vehicles::Rikshwa, Models::Rickshaw, {kBuy, kRed, kGem, kTeal}};
constexpr Make kPlane{Vehicles::Plane, Models::Plane, {kRed, kSpeed, kBuy, kGem}};
constexpr Make kRocket{Vehicles::NewRocket, Models::Rocket, {kRed, kSpeed, kGem, kTeal}};
constexpr Make kTug{Vehicles::Ship, Models::Tug, {kRed, kBuy, kProfit, kPink}};
// Navy stands at turns 0 and 3, so a station with four freighters has two navy ones. Where
// freighters alternate with tugs only turns 0 and 2 are used, which gives navy and kGem.
constexpr Make kFreighter{Vehicles::Ship, Models::Freighter, {kNavy, kRed, kGem, kNavy}};

/// Who calls at each station, in the order of the site's plan.
constexpr const Make* kClientele[][kVehiclesAtStation] = {
    {&kSportsCar, &kTruck, &kDumper, &kRickshaw},
    {&kBike, &kSportsCar, &kBike, &kSportsCar},
    {&kDumper, &kDumper, &kTruck, &kDumper},
    {&kTruck, &kTruck, &kSportsCar, &kTruck},
    {&kRickshaw, &kRickshaw, &kRickshaw, &kBike},
    {&kTank, &kTank, &kTank, &kTank},
    {&kPlane, &kPlane, &kPlane, &kPlane},
    {&kRocket, &kRocket, &kRocket, &kRocket},
    {&kPlane, &kPlane, &kPlane, &kPlane},
    {&kTug, &kTug, &kTug, &kTug},
    {&kFreighter, &kFreighter, &kFreighter, &kFreighter},
    {&kFreighter, &kTug, &kFreighter, &kTug},
};

constexpr float kRayHeight = 1;
/// How far from the end of its lane a vehicle is clear of the tunnel or hangar.
constexpr float kUnderCover = 18;
constexpr Vec2 kBubbleSize{100, 100};
constexpr float kBubbleMetres = 4;

// Gives the vehicle a storage with one hidden barrel per slot of its model. A model without slots
// gets no storage, and the null goes on to the customer script.
SimpleStorage* AddBarrelSlots(const GameScene& game, Object& vehicle, Object& body,
                              const Models::Vehicle& model) {
    if (model.barrelSlots.empty())
        return nullptr;
    // A slot pops to a scale of 1, so its barrel's size is on a child.
    SimpleStorageWiring wiring{.showBarrels = {}};
    // Both lists are filled in the same pass, so an index means the same barrel in each.
    for (const Vec3 at : model.barrelSlots) {
        Object& slot = body.AddChild("slot", at).SetActive(false);
        Object& barrel =
            AddMesh(slot, "barrel", SharedMesh<Models::OilBarrel>(kRed, kCard), {}, game.normalMaterial);
        wiring.showBarrels.push_back(slot);
        wiring.meshRenderers.push_back(barrel.SetLocalScale(model.barrelScale).Get<MeshRenderer>());
    }
    // The storage sits on the vehicle, but its slots hang from the body, so the barrels vanish
    // with the body at the end of the lane.
    return &vehicle.Add<SimpleStorage>(std::move(wiring));
}

// The bubble is a child of its canvas, and AddVehicle counts on that: it takes the parent of the
// returned component's object as the canvas to show and hide.
VehicleSpriteChangerScript& AddMoodBubble(Object& vehicle, float height) {
    Object& canvas = Canvas::MakeInWorld(vehicle, "mood", kUp * height, kBubbleSize, kBubbleMetres);
    Object& bubble = UiRect::Make(canvas, "bubble", {.size = kBubbleSize, .pivot = Anchor::kBottom});
    // At a scale of zero nothing is seen until the bubble is scaled up. Its pivot is at the
    // bottom, so it then grows upwards, away from the roof.
    bubble.SetLocalScale(0.f);
    return bubble.Add<VehicleSpriteChangerScript>({
        .spriteRend = bubble.Add<Image>({}),
        .lowFuelSprite = "mood-low-fuel",
        .possibleHappySprites = {"mood-happy-1", "mood-happy-2", "mood-happy-3"},
        .possibleSadSprites = {"mood-sad-1", "mood-sad-2"},
        ._delay = 1.6f,
    });
}

// The model has to be built before most of the rest, since its size places the bubble, the eye,
// the pay point and the collider. The vehicle is off from its first line, so its components are
// put together on an inactive object.
NewVehicleScript& AddVehicle(const GameScene& game, Object& parent, const Site::Lane& lane, const Make& make,
                             Color paint) {
    using enum PathFollowerSettings::Facing;
    Object& vehicle = parent.AddChild("vehicle").SetActive(false);
    // Only the rocket is set to stay level; the other kinds face along their path.
    auto& follower = vehicle.Add<PathFollower>(
        {.path = lane.path, .facing = make.kind == Vehicles::NewRocket ? Level : Along});
    Object& body = vehicle.AddChild("body");
    const Models::Vehicle model = make.build(body, paint);
    const Vec3 size = model.size;
    VehicleSpriteChangerScript& bubble = AddMoodBubble(vehicle, size.y + 0.4f);
    // Positions on the path run from 0 to 1, so the covered distance is turned into a share of the
    // length. On a lane of 90 it is 18 / 90 = 0.2, and the bubble can show between 0.2 and 0.8. On
    // a lane of 36 or shorter it would never show.
    vehicle.Add<VehicleLook>({.follower = follower,
                              .inOpenFrom = kUnderCover / lane.path->Length(),
                              .fuelStop = lane.fuelStop,
                              .moodCanvas = bubble.Owner().Parent(),
                              .body = body,
                              .wake = model.wake,
                              .exhaust = model.exhaust});
    // For a model 4 long the tail is at z = -2 and the eye at -1.9, one unit up. The collider is
    // centred at half the model's height, so its underside is level with the vehicle's origin.
    return vehicle.Add<NewVehicleScript>({
        .vehicles = make.kind,
        .splineController = follower,
        .fuelStopPoint = lane.fuelStop,
        // Looking from just inside its own tail keeps the queue as close as the ray allows.
        .rayOrigin = vehicle.AddChild("eye", {0, kRayHeight, 0.1f - size.z / 2}),
        // Behind it, clear of the mood bubble.
        .cashGivePosition = vehicle.AddChild("pay", {0, size.y + 1, -4}),
        ._vehicleCollider =
            vehicle.Add<Collider>({.size = size, .centre = kUp * size.y / 2.f, .layers = kTrafficLayer}),
        .vehicleAnimator = body.Get<Animator>(),
        .simpleStorage = AddBarrelSlots(game, vehicle, body, model),
        .vehicleSprite = bubble,
    });
}

// The pad stands at the fuel stop but is turned to the lane's direction at its start, whatever way
// the lane runs where the vehicle stops.
Animator& AddLaunchTower(Object& parent, const Site::Lane& lane) {
    Object& pad = parent.AddChild("launch pad", lane.path->PointAt(lane.fuelStop));
    return Models::LaunchTower(pad.SetRotation(LookRotation(lane.path->DirectionAt(0))));
}

} // namespace

// Rows of the clientele, the planned stations and the stations found on the site are matched
// purely by index, so all three must keep the same order. A missing station makes `at` throw
// instead of leaving a row without its lane.
void BuildCustomers(GameScene& game) {
    Object& customers = game.site.AddChild("customers");
    const auto stations = game.site.GetAll<PatrolStation>();
    for (std::size_t i = 0; i < std::size(kClientele); ++i) {
        const Site::Lane& lane = Site::Stations().at(i).lane;
        PatrolStation& station = *stations.at(i);
        // Stays empty except on a crawlerway, so elsewhere the vehicles get no launch tower. On a
        // crawlerway all four share the one tower.
        Ref<Animator> launchTower;
        if (lane.kind == Site::LaneKind::Crawlerway)
            launchTower = AddLaunchTower(customers, lane);
        for (std::size_t turn = 0; turn < kVehiclesAtStation; ++turn) {
            const Make& make = *kClientele[i][turn];
            NewVehicleScript& vehicle = AddVehicle(game, customers, lane, make, make.paints[turn]);
            vehicle.rocketStation = launchTower;
            station.vehiclesList.push_back(vehicle);
        }
    }
}

} // namespace tarnvale
