#pragma once

#include "scenes/kit/MeshBuilder.h"

/// The rolling stock faces +Z and stands on the rails, which lie on the ground.
namespace tarnvale::Models {

inline constexpr float kWagonFloor = 1.45f;
/// From the middle of one car to the middle of the next.
inline constexpr float kTrainSpacing = 5.3f;
inline constexpr float kDriverRadius = 0.85f;
/// The engine's two driving axles.
inline constexpr Vec3 kDriverAxles[] = {{0, 1.25f, -1.3f}, {0, 1.25f, 0.6f}};
inline constexpr Vec3 kFunnelTop{0, 5.3f, 2.1f};

/// Without its driving wheels.
void SteamEngine(MeshBuilder& m, Color body, Color roof);
/// A pair of driving wheels on their axle.
void Drivers(MeshBuilder& m);
/// They reach forwards from the rear drivers to the front ones.
void CouplingRods(MeshBuilder& m);
void RailWagon(MeshBuilder& m, Color sides);
/// Rails and sleepers along a line, for rolling stock of that scale.
void TrackPiece(MeshBuilder& m, const Polyline& line, float scale);

} // namespace tarnvale::Models
