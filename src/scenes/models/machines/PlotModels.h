#pragma once

#include "scenes/kit/MeshBuilder.h"

/// What stands on a machine's plot besides the machine.
namespace tarnvale::Models {

inline constexpr float kYardHeight = 0.45f;

/// The loading yard of a storage, 6 by 5 and open to the front. At sea it stands on piles.
void StorageYard(MeshBuilder& m, Color trim, bool isAtSea);
/// A plot that waits for its machine: a seep of oil, taped off, and a padlock sign.
void StakedPlot(MeshBuilder& m, Color ground, Color earth);
/// The same at sea, between buoys. Its origin is on the water.
void BuoyedPlot(MeshBuilder& m);

} // namespace tarnvale::Models
