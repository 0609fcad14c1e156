#pragma once

#include "scenes/kit/MeshBuilder.h"

/// Small things that are found all over the site. Each stands on its origin.
namespace tarnvale::Models {

/// About 5 high. Each seed gives another crown.
void RoundTree(MeshBuilder& m, int seed);
/// 1.3 high and 1 across. Hundreds are in view at once, so it is spare with triangles.
void OilBarrel(MeshBuilder& m, Color body, Color band);

} // namespace tarnvale::Models
