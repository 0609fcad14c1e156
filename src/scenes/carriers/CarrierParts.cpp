/*
 * Supplies the parts from which carriers are put together: bodies with smoke and turning wheels,
 * sensors, trails, and rows of wagons. A car is the object that travels, and its visible body is a
 * child, so effects on the body leave the car's own position alone. Wheel motions are collected
 * first and then given to a Rolling component on the car, along with the wheel's radius. AddWagons
 * joins the pieces into a train and returns what its carrier needs.
 */
#include "scenes/carriers/CarrierParts.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "production/storages/BoggyStorageNew.h"
#include "scenes/carriers/Rolling.h"
#include "scenes/game/GameScene.h"
#include "scenes/models/carriers/Railway.h"
#include "scenes/models/carriers/Trucks.h"
#include "scenes/models/machines/RigParts.h"
#include "scenes/ui/Motion.h"

namespace tarnvale {
namespace {

constexpr float kCrankRadius = 0.42f;

// At 7 a second and 1.5 seconds of life, about 10 puffs exist at once, within the limit of 12.
// Size scales the puffs but not their speed or number.
void AddSmoke(Object& body, Vec3 at, Color color, float size) {
    body.AddChild("smoke", at)
        .Add<ParticleSystem>({.rate = 7,
                              .maxParticles = 12,
                              .playsOnEnable = true,
                              .lifetime = 1.5f,
                              .velocity = kUp * 3.6f,
                              .velocitySpread = Vec3{0.45f},
                              .acceleration = {0.5f, -1.6f, 0},
                              .startSize = 1.1f * size,
                              .endSize = 3 * size,
                              .startColor = color,
                              .endColor = color.WithAlpha(0)});
}

void AddDust(Object& body, Vec3 at) {
    const Color dust = Palette::kSand.Lighter(0.5f);
    body.AddChild("dust", at)
        .Add<ParticleSystem>({.rate = 12,
                              .maxParticles = 14,
                              .playsOnEnable = true,
                              .lifetime = 1,
                              .velocity = kUp,
                              .velocitySpread = {1.4f, 0.5f, 0.5f},
                              .area = {2.2f, 0, 0.4f},
                              .startSize = 1.2f,
                              .endSize = 3,
                              .startColor = dust.WithAlpha(0.8f),
                              .endColor = dust.WithAlpha(0)});
}

// The load starts hidden and is given to the storage, as are the barrels stacked inside it.
BoggyStorageNew& AddWagon(const GameScene& game, Object& car, Color sides, const WagonRow& row) {
    AddBody(game, car, row.mesh(sides));
    Object& load = car.AddChild("load").SetActive(false);
    return car.Add<BoggyStorageNew>({.showObject = load, .boxCollider = AddSensor(car)},
                                    AddBarrelStack(game, load, row.role, row.stack));
}

} // namespace

Object& AddBody(const GameScene& game, Object& car, MeshPtr mesh) {
    Object& body = AddMesh(car, "body", std::move(mesh), {}, game.normalMaterial);
    body.Add<Ui::Motion>(Ui::Motion::PopIn(0.1f));
    return body;
}

Object& AddEngineBody(const GameScene& game, Object& car, Color color) {
    Object& body = AddBody(game, car, SharedMesh<Models::SteamEngine>(color, Palette::kCard));
    AddSmoke(body, Models::kFunnelTop, kWhite, 1);
    Models::Motions motions;
    for (const Vec3 axle : Models::kDriverAxles)
        motions.Spin(AddMesh(body, "drivers", SharedMesh<Models::Drivers>(), axle), Models::kAxle, 360);
    // The rods circle the first axle without tilting, because just their position changes. At turn
    // 0 they are 0.42 above it and at turn 0.5 as far below, in step with the drivers, which also
    // make 360 degrees a turn.
    motions.Add([&rods = AddMesh(body, "rods", SharedMesh<Models::CouplingRods>())](float turn) {
        rods.SetLocalPosition(Models::kDriverAxles[0] + Euler({360 * turn, 0, 0}) * kUp * kCrankRadius);
    });
    car.Add<Rolling>({Models::kDriverRadius, std::move(motions)});
    return body;
}

Object& AddTruckBody(const GameScene& game, Object& car, MeshPtr mesh, Vec3 exhaust,
                     std::array<float, 2> axles) {
    Object& body = AddBody(game, car, std::move(mesh));
    AddSmoke(body, exhaust, Palette::kSteel.WithAlpha(0.7f), 0.5f);
    // The dust rises one tyre radius short of the first axle in the array, so the order of the
    // axles matters.
    AddDust(body, {0, 0.6f, axles.front() - Models::kTyreRadius});
    Models::Motions motions;
    for (const float z : axles)
        motions.Spin(AddMesh(body, "tyres", SharedMesh<Models::Tyres>(), {0, Models::kTyreRadius, z}),
                     Models::kAxle, 360);
    car.Add<Rolling>({Models::kTyreRadius, std::move(motions)});
    return body;
}

// The reach is half the cube's edge: a reach of 2 gives a sensor 4 wide, centred one unit above
// the car's origin.
Collider& AddSensor(Object& car, float reach) {
    return car.Add<Collider>({.size = Vec3{2 * reach}, .centre = kUp, .isSensor = true});
}

Trails AddTrails(Object& car, Vec3 right) {
    Trails trails;
    // The second pass mirrors x, so {2.3, 4.2, 0} is paired with {-2.3, 4.2, 0}. Both trails start
    // switched off.
    for (const Vec3 at : {right, right * Vec3{-1, 1, 1}}) {
        Trail& trail =
            car.AddChild("trail", at).Add<Trail>({.colors = kTapTrail, .width = 1.3f, .seconds = 0.8f});
        trail.SetEnabled(false);
        trails.push_back(trail);
    }
    return trails;
}

// The front car must have a parent, since the wagons become its siblings there. The front comes
// first in the list of cars, followed by one wagon for each colour.
WagonCarrierWiring AddWagons(const GameScene& game, Object& front, Object& frontBody, const WagonRow& row) {
    Object& carrier = *front.Parent();
    std::vector<Ref<Object>> cars{front};
    std::vector<Ref<BoggyStorageNew>> wagons;
    for (const Color sides : kWagonColors) {
        cars.push_back(carrier.AddChild("wagon"));
        wagons.push_back(AddWagon(game, *cars.back(), sides, row));
    }
    // The front has no storage of its own, so its renderer joins the first wagon's. This needs at
    // least one wagon colour and a renderer on the front's body.
    wagons.front()->meshRenderers.push_back(frontBody.Get<MeshRenderer>());

    // Four trails in all: two on the front and two on the last wagon.
    Trails trails = AddTrails(front, {2.3f, 4.2f, 0});
    std::ranges::copy(AddTrails(*cars.back(), {1.6f, 1.8f, -2}), std::back_inserter(trails));
    // The wagons got their sensors in AddWagon, so just the front still lacks one.
    AddSensor(front);
    return {.trainManager = carrier.Add<PathTrain>({.path = row.loop, .cars = cars, .spacing = row.spacing}),
            .boggyStorages = wagons,
            .trailEffects = trails};
}

} // namespace tarnvale
