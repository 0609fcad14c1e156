/*
 * Fills the meshes for a storage yard and for the two kinds of plot that have no machine. Both
 * plots use the same seep, tape and padlock sign but pass their own heights, as one lies on
 * layered ground and the other on water. Flat pieces are laid a few hundredths above what they
 * cover, to keep the surfaces from flickering.
 */
#include "scenes/models/machines/PlotModels.h"

#include "scenes/models/machines/RigParts.h"

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr float kCorner = 4.8f;

/// The south side of a plot, in red and white.
void Tape(MeshBuilder& m, float height) {
    constexpr int kStripes = 7;
    // A stripe is 9.6 / 7 long, about 1.37. The odd count puts kEnamel at both ends of a side.
    constexpr float kLength = 2 * kCorner / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const float x = -kCorner + kLength * static_cast<float>(i);
        m.Ribbon({{x, height, kCorner}, {x + kLength, height, kCorner}}, 0.38, i % 2 ? kRed : kEnamel);
    }
}

void OilSeep(MeshBuilder& m, float height) {
    m.Disc({{-0.4, height, 1.4}, {0, 15, 0}, {1.3, 1, 0.9}}, 1.6, kOil, 9);
    m.Disc({2.3, height, 2.5}, 0.6, kOil, 7);
    m.Disc({{-1, height + 0.04f, 1}, {0, 25, 0}, {1.6, 1, 0.6}}, 0.45, kSteelDark, 6);
}

/// It leans back to face the camera.
void PadlockSign(MeshBuilder& m) {
    m.Block({0, 0, 0}, {0.4, 2.4, 0.4}, kWood, 0);
    m.At({{0, 3, 0.1}, {-32, 0, 0}}, [&] {
        m.Box({0, 0, 0}, {3.5, 3.5, 0.3}, kWood, 0);
        // The layers step forward from the board's face at 0.15: the card at 0.18, the lock from
        // 0.2 to 0.5, and the keyhole at 0.53.
        m.Panel({0, 0, 0.18}, {3, 3}, kCard);
        m.Torus({{0, 0.25, 0.25}, {0, 90, 90}}, 0.62, 0.2, kSteelDark, 360, 8, 4);
        m.Box({0, -0.45, 0.35}, {1.9, 1.4, 0.3}, kOrange, 0);
        m.Panel({0, -0.45, 0.53}, {0.3, 0.7}, kInk);
    });
}

void Buoy(MeshBuilder& m, float radius) {
    m.BandedLathe({0, -0.2, 0}, {{radius, 0}, {radius, 0.6}, {radius * 0.6f, 1.1}, {0.2, 1.9}},
                  {kRed, kEnamel, kRed}, 6);
    m.Disc({0, 0.12, 0}, radius + 0.4f, kFoam, 8);
}

} // namespace

void StorageYard(MeshBuilder& m, Color trim, bool isAtSea) {
    m.Block({0, 0, 0}, {6.4, kYardHeight - 0.04f, 5}, trim, 0);
    for (int plank = 0; plank < 5; ++plank) {
        // Planks are 0.92 apart and 0.84 wide, which leaves gaps of 0.08 where the trim shows
        // through.
        const float z = 0.92f * static_cast<float>(plank - 2);
        m.Ribbon({{-2.95, kYardHeight, z}, {2.95, kYardHeight, z}}, 0.84,
                 kTimber.Lighter(plank % 2 ? 0.3 : 0.4));
    }
    m.MirrorX([&] {
        m.MirrorZ([&] {
            m.Block({3.1, 0, 2.35}, {0.4, 1.4, 0.4}, trim, 0);
            if (isAtSea)
                SeaLeg(m, {2.6, 2}, 0.4, 0, kSteelDark);
        });
        // Rails run along the two sides only, so the back is as open as the front.
        m.Beam({3.1, 1.1, -2.3}, {3.1, 1.1, 2.3}, 0.2, kEnamel);
    });
}

void StakedPlot(MeshBuilder& m, Color ground, Color earth) {
    m.Patch({0, 0.1, 0}, Chamfered({11, 11}, 1.2), ground);
    // Ground, earth and seep lie at 0.1, 0.14 and 0.18, and have to keep that order to be seen.
    m.Disc({{0.1, 0.14, 1.3}, {0, 15, 0}, {1.25, 1, 0.9}}, 2.9, earth, 9);
    OilSeep(m, 0.18);
    m.Around(4, [&] {
        m.Block({kCorner, 0, kCorner}, {0.5, 1.6, 0.5}, kTimber, 0);
        Tape(m, 1.2);
    });
    m.At({0, 0, -1.6}, [&] { PadlockSign(m); });
    m.Lump({-3, 0.1, -2.8}, 1.1, earth, 3);
    m.BandedLathe({3.1, 0.1, -1.6}, {{0.55, 0}, {0.38, 0.5}, {0.25, 0.9}, {0.08, 1.4}},
                  {kOrange, kEnamel, kOrange}, 6);
}

void BuoyedPlot(MeshBuilder& m) {
    OilSeep(m, 0.12);
    // Each turn sets one corner and one side of tape, so four turns close the square.
    m.Around(4, [&] {
        m.At({kCorner, 0, kCorner}, [&] { Buoy(m, 0.75); });
        Tape(m, 0.2);
    });
    m.At({0, 0, -1.6}, [&] {
        Buoy(m, 1.1);
        PadlockSign(m);
    });
}

} // namespace tarnvale::Models
