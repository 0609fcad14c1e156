#pragma once

#include "scenes/kit/MeshBuilder.h"

/// The things of farm, wayside and shore. Each stands or floats on its origin.
namespace tarnvale::Models {

enum class Crop { Wheat, Cabbage, Lavender, Tulips };

/// Rows that run along X, on a bed of that width and depth.
void Field(MeshBuilder& m, Vec2 size, Crop crop);
/// Along X, centred.
void Fence(MeshBuilder& m, float length);
/// A fence all round, with sheep in it.
void Paddock(MeshBuilder& m, Vec2 size);
void HayBales(MeshBuilder& m);
/// 5 in radius, with its bank.
void Pond(MeshBuilder& m, Color bank);
/// Its arm reaches towards +Z.
void StreetLamp(MeshBuilder& m);
void Windsock(MeshBuilder& m);

/// Runs 13 towards -Z from the shore.
void Pier(MeshBuilder& m);
void Parasol(MeshBuilder& m, Color color);
void Buoy(MeshBuilder& m, Color color);
void SailingBoat(MeshBuilder& m, Color color);

} // namespace tarnvale::Models
