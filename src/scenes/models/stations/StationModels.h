#pragma once

#include "scenes/kit/MeshBuilder.h"

/// The fuel stations. Each fills a pad of 12 by 9, faces its lane at +Z and takes its belt in at the middle
/// of the back. The pump is a model of its own, since it pulses.
namespace tarnvale::Models {

inline constexpr Vec3 kPumpPlace{0, 0.4, 2.4};
/// Where the cans drop in.
inline constexpr Vec3 kInletPlace{0, 0.4, -0.9};

void Forecourt(MeshBuilder& m, Color brand);
void AirfieldDepot(MeshBuilder& m, Color brand);
void RocketDepot(MeshBuilder& m, Color brand);
/// Its origin is at the height of its deck.
void FuelJetty(MeshBuilder& m, Color brand);
void FuelPump(MeshBuilder& m, Color brand);

/// What is there before the station is bought: a building site, or bare piles in the sea.
void VacantLot(MeshBuilder& m, Color ground);
void VacantBerth(MeshBuilder& m);

/// The price sign is a speech bubble that faces +Z, with its tip at the origin.
inline constexpr Vec2 kSignSize{14, 6.4};
inline constexpr float kSignMiddle = 4.9f;
void SignFrame(MeshBuilder& m);
/// Grey, for the sign's material to tint.
void SignFace(MeshBuilder& m);

} // namespace tarnvale::Models
