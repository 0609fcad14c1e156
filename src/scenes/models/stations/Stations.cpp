/*
 * Draws the fuel stations, their pump and what stands on a place not yet bought. The small parts
 * are drawn about an origin at their own foot, and each station sets them on its floor with At.
 * Three stations stand on an Apron and the jetty on Piles and Decking, but both kinds of ground
 * end at kFloor, so the same Inlet and pump place fit them all. Flat markings lie a few hundredths
 * in front of the surface behind them, since faces in one plane would flicker.
 */
#include "scenes/Palette.h"
#include "scenes/models/machines/RigParts.h"
#include "scenes/models/props/Props.h"
#include "scenes/models/refinery/RefineryModels.h"
#include "scenes/models/stations/StationModels.h"

namespace tarnvale::Models {
namespace {

using namespace Palette;

constexpr Vec2 kPad{12, 9};
// Taken from the pump's place, so that moving the pump up or down takes the floor of each station
// with it.
constexpr float kFloor = kPumpPlace.y;

void Apron(MeshBuilder& m, Color top, Color kerb) {
    // The kerb stops at 0.35 and the top lies at 0.4. The top is 11.5 by 8.5 on a base of 12.6 by
    // 9.3, which leaves the kerb's colour showing all round.
    m.Prism({0, 0, 0}, Chamfered(kPad + Vec2{0.6, 0.3}, 0.8), kFloor - 0.05f, kerb, 0.08);
    m.Patch({0, kFloor, 0}, Chamfered(kPad - 0.5f, 0.6), top);
}

/// The funnel that takes the cans, and its pipe to the pump.
void Inlet(MeshBuilder& m) {
    // These places already include the floor's height, so Inlet is called in the station's own
    // frame. Inside an At at kFloor it would float 0.4 too high.
    m.Frustum(kInletPlace, 1, 1.55, 2.1, kYellow, 8);
    m.Disc(kInletPlace + kUp * 2.14f, 1.25, kOil, 8);
    m.Rod(kInletPlace + kUp * 0.6f, kPumpPlace + kUp * 0.6f, 0.35, kSteelDark);
}

void Canopy(MeshBuilder& m, Color brand) {
    constexpr float kHeight = 6.3f;
    m.MirrorX([&] {
        m.Block({3.6, 0, 0}, {0.6, kHeight, 0.6}, kEnamel, 0);
        m.Block({3.6, 0, 0}, {0.85, 1.4, 0.85}, brand, 0);
    });
    m.Prism({0, kHeight, 0}, Chamfered({11, 3.8}, 0.7), 0.9, brand, 0.15);
    m.Patch({0, kHeight + 0.94f, 0}, Chamfered({9.8, 2.6}, 0.45), kEnamel);
    m.Panel({0, kHeight + 0.45f, 1.94}, {9.4, 0.28}, kEnamel);
    m.At({{0, kHeight + 1.9f, 0.3}, {50, 0, 0}, Vec3{1.7}}, [&] {
        m.Cylinder({0, -0.24, 0}, 1.12, 0.2, kEnamel, 14);
        Emblem(m, brand, kEnamel);
    });
}

/// A tank that lies on cradles, along Z.
void LyingTank(MeshBuilder& m, Color band) {
    m.MirrorZ([&] { m.Block({0, 0, 1.7}, {2.8, 1.2, 0.6}, kSteelDark, 0); });
    // The turn lays the profile's height along Z: it starts at -3.4 and is 6.8 long, so the tank
    // is centred. Its six rings make five bands, one for each colour. With a radius of 1.7 about a
    // height of 2.2 its belly is at 0.5, sunk into cradles 1.2 high.
    m.BandedLathe({{0, 2.2, -3.4}, {90, 0, 0}},
                  {{0.8, 0}, {1.7, 0.7}, {1.7, 2.6}, {1.7, 4.2}, {1.7, 6.1}, {0.8, 6.8}},
                  {band, kEnamel, band, kEnamel, band}, 10);
    m.Cylinder({0, 3.7, 0}, 0.55, 0.6, kSteelDark, 6);
}

void ChequeredHut(MeshBuilder& m, Color color) {
    m.Block({0, 0, 0}, {3.4, 3.4, 3.4}, kEnamel, 0);
    m.Around(4, [&] {
        // Even squares of a three by three grid are its corners and its middle. Square 2, for
        // example, is row 0 at the right, and square 4 is the centre. Three squares of 1.13 fill
        // the wall of 3.4.
        for (int square = 0; square < 9; square += 2) {
            const int row = square / 3;
            m.Panel({(square % 3 - 1) * 1.13, 0.57 + row * 1.13, 1.73}, Vec2{1.13}, color);
        }
    });
    m.Taper({0, 3.4, 0}, Vec2{2.7}, Vec2{3.4}, 1.6, kGlass);
    m.Taper({0, 5, 0}, Vec2{3.9}, Vec2{2}, 0.7, color);
    m.Beam({0, 5.6, 0}, {0, 7.4, 0}, 0.2, kEnamel);
    m.Sphere({0, 7.5, 0}, 0.4, kRed, 6);
}

/// A mast that holds a hose out towards the lane.
void HoseBoom(MeshBuilder& m, Color color) {
    m.Cylinder({0, 0, 0}, 0.75, 0.9, kSteelDark, 8);
    m.Beam({0, 0.9, 0}, {0, 6, 0}, 0.55, color);
    m.Beam({0, 5.4, -0.9}, {0, 7, 2.6}, 0.45, color);
    // The hose ends at 4.6, inside the nozzle, which reaches from 4 to 4.7. From a boom at z 2.4
    // it hangs at z 5, past the pad's edge at 4.5.
    m.Pipe(Rounded({{0.45, 1, 0}, {0.45, 5.4, 0.2}, {0, 6.7, 2.5}, {0, 4.6, 2.6}}, 0.7, 2), 0.2, kOil, 4);
    m.Frustum({0, 4, 2.6}, 0.2, 0.4, 0.7, kRed, 5);
}

void Drums(MeshBuilder& m, Color color) {
    for (const Vec3 at : {Vec3{0, 0, 0}, Vec3{1.1, 0, 0.25}, Vec3{0.4, 0, 1.1}})
        m.At(at, [&] { OilBarrel(m, color, kEnamel); });
}

void TrafficCone(MeshBuilder& m) {
    m.BandedLathe({0, 0, 0}, {{0.6, 0}, {0.4, 0.55}, {0.25, 1}, {0.08, 1.5}}, {kOrange, kEnamel, kOrange}, 6);
}

void PlankPile(MeshBuilder& m) {
    for (int layer = 0; layer < 3; ++layer)
        m.Block({{0, layer * 0.35, 0}, {0, layer * 14 - 10, 0}}, {3.4, 0.35, 1.6},
                kWood.Mixed(kYellow, static_cast<float>(layer) * 0.3f), 0);
}

constexpr int kDeckPlanks = 10;

/// So many of a jetty's planks, from the west.
void Decking(MeshBuilder& m, int planks) {
    // Each plank is 1.2 wide and the first is centred at -5.4. Fewer planks leave the east side
    // open and do not stretch to fill it. They start at -0.3 so that their tops meet kFloor.
    constexpr float kPlank = kPad.x / kDeckPlanks;
    for (int i = 0; i < planks; ++i)
        m.Block({(static_cast<float>(i) + 0.5f) * kPlank - kPad.x / 2, -0.3, 0},
                {kPlank, kFloor + 0.3f, kPad.y}, kTimber.Lighter(i % 2 == 0 ? 0.05f : 0.2f), 0);
}

void Piles(MeshBuilder& m, float top) {
    for (const float x : {-5.7f, 0.f, 5.7f})
        for (const float z : {-4.2f, 4.2f})
            SeaLeg(m, {x, z}, 0.5, x == 0 ? -0.3f : top, kWood);
}

} // namespace

void Forecourt(MeshBuilder& m, Color brand) {
    Apron(m, kConcrete, kEnamel);
    Inlet(m);
    m.At({0, kFloor, 2}, [&] { Canopy(m, brand); });
    m.At({-3.9, kFloor, -2.3}, [&] {
        m.Block({0, 0, 0}, {3.6, 3.2, 3.6}, kCard, 0);
        m.Taper({0, 3.2, 0}, Vec2{4.2}, Vec2{2.4}, 1, brand);
        m.Block({0, 4.2, 0}, {1.5, 0.5, 1.5}, kEnamel, 0);
        m.Panel({0, 1.5, 1.84}, {2.8, 1.8}, kGlass);
    });
    m.At({3.6, kFloor, -3}, [&] { Drums(m, brand); });
    m.MirrorX([&] {
        m.Block({5.1, kFloor, 3.3}, {1.3, 0.6, 1.3}, kTimber, 0);
        m.Lump({5.1, 1.5, 3.3}, 0.85, kGrassDark.Darker(0.1), 3, 5);
    });
}

void AirfieldDepot(MeshBuilder& m, Color brand) {
    Apron(m, kSteel, kYellow);
    Inlet(m);
    m.At({-4, kFloor, -0.2}, [&] { LyingTank(m, brand); });
    m.At({3.9, kFloor, -2}, [&] { ChequeredHut(m, brand); });
    m.At({3.2, kFloor, 2.4}, [&] { HoseBoom(m, kYellow); });
    m.At({5, kFloor, 3.3}, [&] { TrafficCone(m); });
}

void RocketDepot(MeshBuilder& m, Color brand) {
    Apron(m, kSteelDark, kYellow);
    Inlet(m);
    m.MirrorX([&] {
        m.At({3.9, kFloor, -1.9}, [&] { SphereTank(m, 2.1, brand); });
        // Drawn outside the tank's At, so these heights count from the ground. Both mirrored pipes
        // end at x 1, inside the pump's body, which is 1.3 to each side when it stands at
        // kPumpPlace.
        m.Pipe(Rounded({{3.9, 2, -0.5}, {3.9, 2, 2.4}, {1, 2, 2.4}}, 0.9, 2), 0.35, kSilver);
        m.BandedLathe({5, kFloor, 3.1}, {{0.65, 0}, {0.65, 1.6}, {0.65, 2.2}, {0.65, 2.8}, {0.2, 3.4}},
                      {kEnamel, kTeal, kEnamel, kSilver}, 7);
    });
}

void FuelJetty(MeshBuilder& m, Color brand) {
    Piles(m, 1.3);
    Decking(m, kDeckPlanks);
    m.MirrorX([&] { m.Torus({{3, -0.5, 4.7}, {90, 0, 0}}, 0.7, 0.3, kOil, 360, 8, 4); });
    Inlet(m);
    m.At({-3.7, kFloor, -1.4}, [&] {
        m.Block({0, 0, 0}, {3.4, 3.2, 4.2}, kEnamel, 0);
        m.Roof({0, 3.2, 0}, {4.2, 1.7, 4.8}, brand);
        m.Torus({{0, 1.8, 2.2}, {90, 0, 0}}, 0.75, 0.26, kRed, 360, 8, 4);
    });
    m.At({3.4, kFloor, 2.2}, [&] { HoseBoom(m, brand); });
    m.At({3.2, kFloor, -2.8}, [&] { Drums(m, brand); });
}

void FuelPump(MeshBuilder& m, Color brand) {
    m.Block({0, 0, 0}, {3.6, 0.4, 2.4}, kSteelDark);
    m.Block({0, 0.4, 0}, {2.6, 2.1, 1.6}, brand, 0.15);
    m.Block({0, 2.5, 0}, {2.9, 1.8, 1.9}, kEnamel, 0.3);
    m.Panel({0, 3.35, 0.99}, {2, 0.95}, kInk);
    m.Panel({0, 3.35, 1.03}, {1.5, 0.4}, kTeal);
    // The colours are swapped from those on the canopy, because here the emblem lies on the
    // brand's own colour.
    m.At({{0, 1.4, 0.84}, {90, 0, 0}, Vec3{0.75}}, [&] { Emblem(m, kEnamel, brand); });
    m.Cylinder({0, 4.3, 0}, 0.6, 0.4, brand, 8);
    // Both ends are hidden: the hose starts inside the head and ends inside the yellow block.
    m.Pipe(Rounded({{1.3, 3.2, 0.3}, {2.2, 3.2, 0.3}, {2.2, 0.9, 0.5}, {1.65, 0.9, 0.6}, {1.65, 2, 0.6}},
                   0.45, 2),
           0.19, kOil, 4);
    m.Block({1.6, 1.9, 0.6}, {0.55, 0.7, 0.5}, kYellow, 0);
}

void VacantLot(MeshBuilder& m, Color ground) {
    m.Prism({0, 0, 0}, Chamfered(kPad, 1), 0.15, ground);
    m.MirrorX([&] {
        m.MirrorZ([&] {
            // One L with arms 0.5 wide, which the two mirrors turn into a mark at each corner of
            // the lot.
            m.Patch({0, 0.2, 0}, {{5.3, 3.8}, {3, 3.8}, {3, 3.3}, {4.8, 3.3}, {4.8, 1.6}, {5.3, 1.6}},
                    kEnamel);
        });
        m.At({2, 0.15, 3.3}, [&] { TrafficCone(m); });
    });
    m.At({-2.7, 0.15, 0}, [&] { PlankPile(m); });
    // The third block sits at 1.15, on top of the other two and across the gap between them. The
    // test on its height gives it the fresher red.
    for (const Vec3 at : {Vec3{1.7, 0.15, 0}, Vec3{3.5, 0.15, 0.2}, Vec3{2.6, 1.15, 0.1}})
        m.Block({at}, {1.6, 1, 2}, kRed.Mixed(kRock, at.y > 1 ? 0.2f : 0.45f), 0);
}

void VacantBerth(MeshBuilder& m) {
    Piles(m, 0.9);
    // Half the planks cover x from -6 to 0, so whatever lies on the deck has to keep to negative
    // x.
    Decking(m, kDeckPlanks / 2);
    m.At({-3.2, kFloor, 0}, [&] { PlankPile(m); });
    m.At({-1.4, kFloor, 3}, [&] { TrafficCone(m); });
    m.MirrorZ([&] { m.Plank({-5.7, -0.5, 4.2}, {5.7, -0.5, 4.2}, {0.6, 0.5}, kTimber); });
    m.MirrorX([&] { m.Plank({5.7, -0.5, -4.2}, {5.7, -0.5, 4.2}, {0.6, 0.5}, kTimber); });
}

} // namespace tarnvale::Models
