#pragma once

#include "scenes/kit/MeshBuilder.h"

/// The buildings round the site. Each stands on its origin and faces +Z.
namespace tarnvale::Models {

/// 6 by 5. Each seed gives other colours.
void Cottage(MeshBuilder& m, int seed);
void Chapel(MeshBuilder& m);
/// With a silo on its right.
void Barn(MeshBuilder& m);
void Well(MeshBuilder& m);

inline constexpr Vec3 kWindmillHub{0, 6.6, 2.3};
void Windmill(MeshBuilder& m);
/// Centred on their hub; they turn about Z.
void WindmillSails(MeshBuilder& m);

inline constexpr Vec3 kLighthouseLamp{0, 14, 0};
void Lighthouse(MeshBuilder& m);
void AdobeHut(MeshBuilder& m, int seed);
void ControlTower(MeshBuilder& m);
/// Its door is at z = 0 and it reaches 24 back. The door is 14 wide and 8 high.
void Hangar(MeshBuilder& m);
/// Its door is at z = 0 and it reaches 20 back. The door is 9 wide and 18 high.
void RocketHall(MeshBuilder& m);

} // namespace tarnvale::Models
