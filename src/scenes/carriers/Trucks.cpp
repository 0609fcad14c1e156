/*
 * Builds the desert truck, which pulls a row of trailers, and the picker trucks, which carry their
 * load on their own bed. The desert truck needs the export point in the delivery wiring, adds a
 * stop to it and enters its barrel count. A picker truck takes its kind of storage from its
 * terrain and does without that wiring. The desert one also gets a dirt track with a stop for the
 * refinery.
 */
#include "scenes/models/carriers/Trucks.h"

#include "core/events/EventManagerScript.h"
#include "engine/path/PathFollower.h"
#include "production/Contacts.h"
#include "production/carriers/OffsetScrollScript.h"
#include "production/carriers/OilPickerTruckNew.h"
#include "production/carriers/TruckHandlerDesert.h"
#include "production/storages/PickerStorageDesert.h"
#include "scenes/carriers/CarrierParts.h"
#include "scenes/carriers/Carriers.h"
#include "scenes/game/GameScene.h"
#include "scenes/models/machines/RigParts.h"
#include "scenes/site/Scenery.h"
#include "screen/camera/CameraController.h"

namespace tarnvale {
namespace {

constexpr BarrelStack StackOn(Vec3 floor) {
    return {.base = floor, .columns = 3, .rows = 3, .layers = 3, .narrows = true, .scale = 0.98f};
}

/// Arrows on the road ahead: for a moment after a speed upgrade, and all through a speed booster.
void AddSpeedArrows(Object& truck) {
    const MaterialPtr stripes =
        MakeMaterial({.color = Palette::kSpeed.WithAlpha(0.7f), .shading = Material::Shading::Striped});
    Object& arrows =
        AddMesh(truck, "speed arrows", SharedMesh<Models::SpeedArrows>(), {}, stripes).SetActive(false);
    arrows.Get<MeshRenderer>()->castsShadow = false;
    auto& scroll = arrows.Add<OffsetScrollScript>();
    // The first handler switches the arrows on directly. The second tells the scroll script
    // whether the booster is on, and drops the event's second flag.
    EventManagerScript::OnSpeedUpgrade.Add(arrows, [&arrows] { arrows.SetActive(true); });
    EventManagerScript::SpeedBoosterUpdated.Add(scroll,
                                                [&scroll](bool isOn, bool) { scroll.IsBoosterActive(isOn); });
}

Object& AddPickerTruck(const GameScene& game, Site::Terrain terrain, PathPtr loop, Color color) {
    using namespace Models;
    const bool isLand = terrain == Site::Terrain::Land;
    Object& truck = game.site.AddChild("picker truck");
    // The cab's distance ahead is added to both the exhaust and the front axle, so smoke and
    // wheels shift together if it changes, while the rear axle stays at -2.2.
    Object& body = AddTruckBody(game, truck, SharedMesh<PickerTruck>(color),
                                kExhaustTop + kForward * kPickerCabAhead, {-2.2f, 1.75f + kPickerCabAhead});
    AddSensor(truck);

    StorageWiring stack = AddBarrelStack(
        game, truck, isLand ? StorageTypeNew::PickerStorageLand : StorageTypeNew::DesertTruckBogyStorage,
        StackOn(kPickerBed));
    // The body's renderer has to be added before the wiring is moved into the storage. One branch
    // of the choice below runs, so the stack is moved once, and either storage is then used
    // through PickerStorageNew.
    stack.meshRenderers.push_back(body.Get<MeshRenderer>());
    PickerStorageNew& load = isLand ? truck.Add<PickerStorageNew>(std::move(stack))
                                    : truck.Add<PickerStorageDesert>(std::move(stack));
    auto& follower = truck.Add<PathFollower>({.path = std::move(loop), .loops = true});
    truck.Add<OilPickerTruckNew>({.isLandTruck = isLand},
                                 PickerWiring{follower, load, AddTrails(truck, {1.7f, 2, -3.8f})});
    ShowWithFirstMachine(game, terrain, truck);
    return truck;
}

/// A dirt track, and a stop where it comes closest to the intake.
void AddWayToRefinery(Object& site, const Path& loop) {
    MeshBuilder m;
    Site::DirtTrack(m, loop);
    Object& track = AddMesh(site, "dirt track", m.Build());
    track.isStatic = true;
    track.Get<MeshRenderer>()->castsShadow = false;
    // The track is placed without an offset, so points of the loop serve as they are, both for the
    // mesh and for the collider's centre.
    track.Add<Collider>({.size = Vec3{4},
                         .centre = loop.PointAt(loop.Nearest(Site::kRefinery.trainIntake)),
                         .tag = kRefineryStorageTag});
}

} // namespace

void AddDesertTruck(const GameScene& game, DeliverySystemWiring& delivery) {
    using namespace Models;
    Object& truck = game.site.AddChild("desert truck");
    // The tractor is a child, so that the trailers can be coupled behind it under the same truck,
    // and switching off the truck hides them all.
    Object& tractor = truck.AddChild("tractor");
    Object& body = AddTruckBody(game, tractor, SharedMesh<Tractor>(kTeal), kExhaustTop, {-1.6f, 1.75f});
    AddSpeedArrows(tractor);
    tractor.Add<TruckHandlerDesert>(AddWagons(game, tractor, body,
                                              {.loop = Site::TruckLoop(),
                                               .spacing = kTrailerSpacing,
                                               .role = StorageTypeNew::DesertTruckBogyStorage,
                                               .mesh = SharedMesh<Trailer, Color>,
                                               .stack = StackOn(kUp * kTrailerFloor)}));
    AddExportStop(*delivery.exportPointDesert, *Site::TruckLoop());
    delivery.desertStorageText = AddBarrelCount(tractor, {0, 9, 0}, "carrier.sand", kTeal.Darker(0.2f), 3);
    ShowWithFirstMachine(game, Site::Terrain::Desert, truck);
}

void AddPickerTrucks(const GameScene& game) {
    // The camera field that otherwise holds the train's engine takes the land truck, which drives
    // the train's loop.
    game.camera->cameraFollowTrainTutorial =
        AddPickerTruck(game, Site::Terrain::Land, Site::TrainLoop(), Palette::kSpeed);
    AddPickerTruck(game, Site::Terrain::Desert, Site::DesertPickerLoop(), Models::kTeal);
    AddWayToRefinery(game.site, *Site::DesertPickerLoop());
}

} // namespace tarnvale
