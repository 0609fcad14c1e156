#pragma once

#include "scenes/kit/MeshBuilder.h"

/// What the visitor comes in, and what he stands on.
namespace tarnvale::Models {

/// On the plaza, from its middle.
inline constexpr Vec3 kBalloonSpot{-4, 0.3f, -2.2f};
inline constexpr Vec3 kPodiumSpot{3.4f, 0.3f, -1.6f};
/// Of a podium's tier before it rises.
inline constexpr float kTierHeight = 0.32f;
inline constexpr Vec3 kBurner{0, 6.6f, 0};

/// Paving with a landing place, a red carpet and rope posts.
void VisitorPlaza(MeshBuilder& m, Vec2 size);
/// Open towards +Z, with the ropes and the burner.
void BalloonBasket(MeshBuilder& m);
/// With its mouth at the origin.
void BalloonEnvelope(MeshBuilder& m);
void PodiumTier(MeshBuilder& m, float radius, Color top);
/// Curtains under a crown, to stand behind a podium's middle.
void PodiumBackdrop(MeshBuilder& m);
/// Open, and heaped with gold.
void TreasureChest(MeshBuilder& m);
void Pennant(MeshBuilder& m);

} // namespace tarnvale::Models
