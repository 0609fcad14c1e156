#pragma once

#include "scenes/kit/MeshBuilder.h"

/// A helicopter faces +Z, with its origin in the middle of the cabin.
namespace tarnvale::Models {

inline constexpr Vec3 kMainRotorHub{0, 2, -0.2f};
inline constexpr Vec3 kTailRotorHub{0.35f, 1.25f, -5.2f};
/// The floor of the sling, from where it hangs.
inline constexpr Vec3 kSlingFloor{0, -5.4f, 0};

/// Without its rotors.
void Helicopter(MeshBuilder& m, Color body, Color trim);
/// It turns about Y.
void MainRotor(MeshBuilder& m, Color tips);
/// It turns about X.
void TailRotor(MeshBuilder& m);
/// A pallet on ropes.
void Sling(MeshBuilder& m, Color rim);

} // namespace tarnvale::Models
