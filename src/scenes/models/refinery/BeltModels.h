#pragma once

#include "scenes/kit/MeshBuilder.h"

/// The conveyor belts. A line is the middle of a belt's top.
namespace tarnvale::Models {

/// What the belt runs on.
void BeltFrame(MeshBuilder& m, const Polyline& line);
/// The moving band, for a striped material.
void BeltBand(MeshBuilder& m, const Polyline& line, float width);
/// Carries a belt that runs along Z through the origin, from so far below.
void BeltTrestle(MeshBuilder& m, float height);

} // namespace tarnvale::Models
