/*
 * Builds the helicopters that pick up from the sea machines, one for each style of a machine that
 * has a loop. A machine's barrel storage gets its helicopter, and the helicopter's picker gets
 * that same storage, so each can reach the other. Cabin and sling sit side by side under one
 * object that follows the loop, and a looping pose sways them independently of that flight.
 */
#include "scenes/models/carriers/Helicopters.h"
#include "scenes/kit/Poses.h"

#include "engine/path/PathFollower.h"
#include "production/carriers/AutoMoveAndRotate.h"
#include "production/carriers/WaterPicker.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/storages/MachineBarrelStorageNew.h"
#include "production/storages/PickerStorageNew.h"
#include "scenes/carriers/CarrierParts.h"
#include "scenes/carriers/Carriers.h"
#include "scenes/game/GameScene.h"
#include "scenes/models/machines/RigParts.h"

namespace tarnvale {
namespace {

struct Livery {
    Color body;
    Color trim;
};

/// One for each style.
constexpr std::array kLiveries{Livery{Palette::kRed, Models::kEnamel},
                               Livery{Palette::kYellow, Palette::kRed},
                               Livery{Models::kViolet, Models::kTeal}};
constexpr BarrelStack kSlingStack{
    .base = Models::kSlingFloor, .columns = 3, .rows = 3, .layers = 2, .narrows = true, .scale = 0.9f};
constexpr float kSwaySeconds = 2.6f;

AutoMoveAndRotate& AddRotor(Object& body, MeshPtr mesh, Vec3 hub, Vec3 degreesPerSecond) {
    return AddMesh(body, "rotor", std::move(mesh), hub)
        .Add<AutoMoveAndRotate>({.rotateDegreesPerSecond = degreesPerSecond, .isEffectedByBooster = true});
}

/// The nose dips into the wind, and the load swings against the roll of the cabin.
void AddSway(Object& body, Object& sling) {
    const auto pose = [&body, &sling](float time) {
        // Time goes from 0 to 1 in a cycle, so the angle makes a full turn and the end of the sway
        // meets its start. A quarter of the way through, the cabin rolls by 4 and the load by -6.
        const float angle = 2 * kPi * time;
        body.SetLocalRotation(Euler({7, 0, 4 * std::sin(angle)}));
        sling.SetLocalRotation(Euler({5 + 4 * std::cos(angle), 0, -6 * std::sin(angle)}));
    };
    AddLoop(body, kSwaySeconds, pose);
}

Object& AddHelicopter(const GameScene& game, const Site::HelicopterLoop& loop, const Livery& livery,
                      MachineBarrelStorageNew& storage) {
    using namespace Models;
    Object& helicopter = game.site.AddChild("helicopter").SetActive(false);
    Object& body = AddBody(game, helicopter, SharedMesh<Helicopter>(livery.body, livery.trim));
    Object& sling = AddBody(game, helicopter, SharedMesh<Sling>(livery.body));
    AddSway(body, sling);

    StorageWiring stack = AddBarrelStack(game, sling, StorageTypeNew::PickerStorageWater, kSlingStack);
    // The cabin's renderer has to join the stack's list here, because the wiring is moved into the
    // picker's storage just below.
    stack.meshRenderers.push_back(body.Get<MeshRenderer>());
    const PickerWiring flight{.splineController =
                                  helicopter.Add<PathFollower>({.path = loop.path, .loops = true}),
                              .pickerStorage = helicopter.Add<PickerStorageNew>(std::move(stack)),
                              .trailEffects = AddTrails(helicopter, {1.3f, -1.6f, -1.4f})};
    helicopter.Add<WaterPicker>(
        {.machineStorage = storage,
         .autoMoveAndRotate = {AddRotor(body, SharedMesh<MainRotor>(livery.trim), kMainRotorHub, {0, 830, 0}),
                               AddRotor(body, SharedMesh<TailRotor>(), kTailRotorHub, {1130, 0, 0})},
         .heliPickValue = loop.pickAt},
        flight);
    return helicopter;
}

} // namespace

void AddHelicopters(const GameScene& game) {
    for (int dataId = 0; const Site::HelicopterLoop& loop : Site::HelicopterLoops()) {
        // The range is evaluated once, so dataId goes up by one for each loop, not for each style.
        // The style picks the livery and starts at 0 again for the next machine; at() throws if a
        // machine has more than three.
        for (std::size_t style = 0; const auto& machine : StylesOf(game, Site::Terrain::Sea, dataId++))
            machine->barrelStorage->helicopter =
                AddHelicopter(game, loop, kLiveries.at(style++), *machine->barrelStorage);
    }
}

} // namespace tarnvale
