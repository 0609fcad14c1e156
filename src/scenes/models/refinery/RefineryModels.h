#pragma once

#include "scenes/kit/MeshBuilder.h"

#include <array>

/// The refinery and what it makes. Each model stands on its origin.
namespace tarnvale::Models {

/// Places on the works, measured from the middle of its pad.
namespace Works {
inline constexpr float kFloor = 0.4f;
inline constexpr Vec3 kHall{-0.5, kFloor, 1.5};
inline constexpr Vec3 kFlareTip{10.4, 19, -11.4};
inline constexpr std::array<Vec3, 2> kChimneyTops{{{-10.6, 15, -11.6}, {-7.4, 12.5, -11.6}}};
/// The top of the belt that winds from the hall to the south edge.
inline const Polyline kCanRoute{{-3.5, 1, 3}, {-3.5, 1, 7.8}, {3.4, 1, 7.8}, {3.4, 1, 11.6}, {-4, 1, 11.6}};
} // namespace Works

/// The hall, columns, tanks, chimneys and flare stack on their floor, with pipes from the two intakes.
void RefineryWorks(MeshBuilder& m, Vec2 size);
/// A ball on legs.
void SphereTank(MeshBuilder& m, float radius, Color color);
/// About 4 high.
void Flame(MeshBuilder& m);

/// The rims of both intakes are this high.
inline constexpr float kIntakeHeight = 3.6f;
/// The open funnel beside the track.
void Hopper(MeshBuilder& m);
inline constexpr float kHatchWidth = 5.2f;
/// The bunker under the helicopters, without its doors.
void Bunker(MeshBuilder& m);
/// Half of the bunker's hatch: hinged on the Z axis, and reaching towards +X.
void HatchDoor(MeshBuilder& m);

inline constexpr float kSorterHeight = 4.1f;
/// With a way in from the north, one way out to the south and two to the east.
void Sorter(MeshBuilder& m, Vec2 size);
/// The arrows that turn on its roof.
void SorterWheel(MeshBuilder& m);

/// A jerrycan, 2 high.
void FuelCan(MeshBuilder& m);
/// The company's sign, a drop on a disc of radius 1. It lies flat, pointing north.
void Emblem(MeshBuilder& m, Color ground, Color drop);

} // namespace tarnvale::Models
