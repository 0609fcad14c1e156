#pragma once

#include "engine/graphics/Trail.h"
#include "engine/path/PathTrain.h"
#include "production/carriers/WagonCarrier.h"
#include "scenes/Palette.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/machines/BarrelStack.h"

#include <array>

/// What the carriers are put together from. A car is the object that a path moves; it faces +Z.
namespace tarnvale {

class Collider;

inline constexpr TrailColors kBoosterTrail{Palette::kRed, Palette::kProfit.WithAlpha(0)};
inline constexpr TrailColors kTapTrail{kWhite, Palette::kSpeed.WithAlpha(0)};
/// One for each machine of a terrain.
inline constexpr std::array kWagonColors{Palette::kSpeed, Palette::kYellow, Palette::kGem, Palette::kProfit};

/// A car's model, which springs up as it appears.
Object& AddBody(const GameScene& game, Object& car, MeshPtr mesh);
/// A steam engine's body, with smoke and turning wheels.
Object& AddEngineBody(const GameScene& game, Object& car, Color color);
/// A truck's body, with fumes, dust and turning wheels at those distances ahead of its middle.
Object& AddTruckBody(const GameScene& game, Object& car, MeshPtr mesh, Vec3 exhaust,
                     std::array<float, 2> axles);
/// Feels for storages and unloading points within `reach`.
Collider& AddSensor(Object& car, float reach = 0.5f);
/// One trail at `right` and its twin on the other side, switched off.
Trails AddTrails(Object& car, Vec3 right);

struct WagonRow {
    PathPtr loop;
    float spacing;
    StorageTypeNew role;
    MeshPtr (*mesh)(Color sides);
    BarrelStack stack;
};
/// Couples a wagon for each machine behind `front`, a child of the object that is to move them all.
/// `frontBody` turns golden with their barrels.
WagonCarrierWiring AddWagons(const GameScene& game, Object& front, Object& frontBody, const WagonRow& row);

} // namespace tarnvale
