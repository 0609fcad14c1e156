#pragma once

#include "scenes/kit/MeshBuilder.h"

/// The export point: a loading dock between the truck's road, to its north, and the railway.
namespace tarnvale::Models {

/// The middle of the floor on which the barrels stand.
inline constexpr Vec3 kDockFloor{0, 0.6f, 0.9f};
/// Where the crane's jib turns.
inline constexpr Vec3 kCranePivot{-7.4f, 9.4f, -3.2f};
/// From the pivot to where the hook's rope hangs.
inline constexpr Vec3 kCraneReach{0, 0.6f, 8.2f};

/// With the crane's tower.
void ExportDock(MeshBuilder& m);
/// It points along +Z.
void CraneJib(MeshBuilder& m);
/// 1 long, hanging from its origin.
void CraneRope(MeshBuilder& m);
/// A hook with a crate, hanging from its origin.
void CraneLoad(MeshBuilder& m);

} // namespace tarnvale::Models
