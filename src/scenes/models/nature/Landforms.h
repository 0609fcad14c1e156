#pragma once

#include "scenes/kit/MeshBuilder.h"

/// Rocks and hills. Each stands on its origin, and each seed gives another of its kind.
namespace tarnvale::Models {

/// A boulder and its chips, about 3 across.
void GreyRocks(MeshBuilder& m, int seed);
void RedRocks(MeshBuilder& m, int seed);
/// With foam round their foot.
void SeaRocks(MeshBuilder& m, int seed);
/// 15 in radius, with a few pines.
void Hill(MeshBuilder& m, int seed);
/// 10 in radius and about as high.
void Mesa(MeshBuilder& m, int seed);
/// A crescent, 20 across.
void Dune(MeshBuilder& m, int seed);
/// 12 in radius, with palms.
void Islet(MeshBuilder& m, int seed);

/// Pale water that fades out at a radius of 14, to lay under things that stand in the sea.
void Shoal(MeshBuilder& m);

/// A hill that is cut off at z = 0 and reaches 33 back and 19 to each side, to run tunnels into.
void TunnelHill(MeshBuilder& m, int seed);
/// The same at sea, in bare rock.
void CaveIsland(MeshBuilder& m, int seed);
/// The stone mouth of a tunnel in such a hill, facing +Z. Its opening is 6.4 wide and 6 high.
void Portal(MeshBuilder& m);

/// An uneven round of that radius, as a ground plan.
Outline Blob(float radius, int sides, int seed);

} // namespace tarnvale::Models
