/*
 * Draws a tree and a barrel from a few coarse shapes.
 */
#include "scenes/models/props/Props.h"

#include "scenes/Palette.h"

namespace tarnvale::Models {

using namespace Palette;

void RoundTree(MeshBuilder& m, int seed) {
    constexpr Color kLeaves = Color::Hex(0x45A847);
    m.Frustum({0, 0, 0}, 0.48, 0.28, 2.8, kWood, 5);
    // The seed turns the crown as well as shaping its lumps, so neighbouring trees show their
    // smaller lump on different sides.
    m.At({{0, 0, 0}, {0, seed * 77, 0}}, [&] {
        m.Lump({0, 3.8, 0}, 1.8, kLeaves, seed, 7);
        m.Lump({1.2, 3.1, 0.5}, 1.1, kLeaves.Mixed(kGrass, 0.45), seed + 1, 5);
    });
}

void OilBarrel(MeshBuilder& m, Color body, Color band) {
    m.BandedLathe({0, 0, 0}, {{0.46, 0}, {0.53, 0.45}, {0.53, 0.85}, {0.46, 1.3}}, {body, band, body}, 6);
    m.Disc({0, 1.32, 0}, 0.36, body.Lighter(0.22), 6);
}

} // namespace tarnvale::Models
