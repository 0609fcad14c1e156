#pragma once

#include "scenes/kit/MeshBuilder.h"

/// The carriers that run on tyres. They face +Z.
namespace tarnvale::Models {

inline constexpr float kTyreRadius = 0.95f;
inline constexpr float kTrailerFloor = 1.7f;
/// From the middle of one trailer to the middle of the next.
inline constexpr float kTrailerSpacing = 4.9f;
inline constexpr Vec3 kExhaustTop{1.15f, 5, -1.15f};
/// The middle of a picker truck's bed, which lies behind a cab that stands `kPickerCabAhead` forward.
inline constexpr Vec3 kPickerBed{0, kTrailerFloor, -2};
inline constexpr float kPickerCabAhead = 1.5f;

/// A long-nosed tractor unit, without its wheels.
void Tractor(MeshBuilder& m, Color body);
/// A tractor with a flat bed of its own, without its wheels.
void PickerTruck(MeshBuilder& m, Color body);
/// A pair of tyres on their axle.
void Tyres(MeshBuilder& m);
void Trailer(MeshBuilder& m, Color sides);
/// A strip on the ground ahead of a truck, for a striped material.
void SpeedArrows(MeshBuilder& m);

} // namespace tarnvale::Models
