#pragma once

#include "scenes/kit/MeshBuilder.h"

/// What grows on the site. Each stands on its origin, and each seed gives another of its kind.
namespace tarnvale::Models {

/// About 7 high.
void Pine(MeshBuilder& m, int seed);
/// A small tree in blossom, in fruit or in autumn leaf.
void OrchardTree(MeshBuilder& m, int seed);
void Poplar(MeshBuilder& m, int seed);
/// Nine spare trees within 9 of the origin, for woods that are only seen from afar.
void Grove(MeshBuilder& m, int seed);
void Bush(MeshBuilder& m, int seed);
/// A drift of one colour, 4 across.
void Flowers(MeshBuilder& m, int seed);
void GrassTufts(MeshBuilder& m, int seed);

void Palm(MeshBuilder& m, int seed);
void Saguaro(MeshBuilder& m, int seed);
void BarrelCacti(MeshBuilder& m, int seed);
void DryTufts(MeshBuilder& m, int seed);

} // namespace tarnvale::Models
