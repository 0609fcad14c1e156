/*
 * Draws the buildings from boxes, lathed towers and flat panels. Cottage, Chapel and Barn start
 * from Gabled, which gives walls and an overhanging roof, and then add their own details; the
 * others are put together directly. Doors, windows and signs are thin sheets laid a few hundredths
 * in front of a wall, each layer further out than the one below, because sheets in one plane would
 * flicker. A wall that moves must take its sheets along.
 */
#include "scenes/models/props/Buildings.h"

#include "scenes/Palette.h"

#include <array>

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr Color kTiles = Color::Hex(0xD9603F);
constexpr Color kSlate = Color::Hex(0x4F7FB5);

/// Walls under a roof whose ridge runs along Z.
void Gabled(MeshBuilder& m, Vec3 size, float rise, Color walls, Color roof) {
    const float half = size.x / 2;
    m.Block({0, 0, 0}, size, walls, 0);
    m.Roof({0, size.y, 0}, {size.x, rise, size.z}, walls);
    // The plank follows the slope of the roof and runs on past the wall by a fifth of the half
    // width. For the cottage, 4.4 wide, 3.3 high and with a rise of 1.9, it goes from 5.3 at the
    // ridge to 3.02 at x = 2.64, and so stays 0.1 above the slope all the way.
    m.MirrorX([&] {
        m.Plank({0, size.y + rise + 0.1, 0}, {half * 1.2, size.y - rise * 0.2 + 0.1, 0}, {size.z + 0.9, 0.3},
                roof);
    });
    m.Beam({0, size.y + rise + 0.15, -size.z / 2 - 0.5}, {0, size.y + rise + 0.15, size.z / 2 + 0.5}, 0.4,
           roof.Darker(0.15));
}

void Window(MeshBuilder& m, Vec3 centre, Color frame) {
    m.Panel({centre + kForward * 0.03f}, {1.3, 1.2}, frame);
    m.Panel({centre + kForward * 0.06f}, {0.85, 0.85}, kGlass);
}

/// Painted on a wall that faces +Z.
void RocketEmblem(MeshBuilder& m) {
    m.Disc({Vec3{0}, {90, 0, 0}}, 5, kSlate, 16);
    // Only the half at +X is written out. Its shapes touch x = 0, so the mirrored half closes them
    // without a seam.
    m.MirrorX([&] {
        m.Face({{0, -2, 0.05}, {2.4, -3, 0.05}, {2.1, -1.2, 0.05}, {0, 0.8, 0.05}}, kRed);
        m.Face({{0, -4.2, 0.05}, {0.8, -2, 0.05}, {0, -2, 0.05}}, kYellow);
        m.Face({{0, -2, 0.1}, {1, -2, 0.1}, {1.3, 0.6, 0.1}, {0.9, 2.4, 0.1}, {0, 4, 0.1}}, kCard);
    });
    m.Disc({{0, 1, 0.15}, {90, 0, 0}}, 0.6, kSpeed, 8);
}

} // namespace

void Cottage(MeshBuilder& m, int seed) {
    constexpr std::array kWalls{kCard, Color::Hex(0xFFE3A8), Color::Hex(0xFBD5C8)};
    constexpr std::array kRoofs{kTiles, kSlate, Color::Hex(0xF09A3E), kTiles};
    // The remainder is taken in the unsigned type of size(), so a negative seed still lands inside
    // the array. With three walls and four roofs the pairs repeat after 12 seeds; seed 5 gives
    // wall 2 and roof 1.
    const Color roof = kRoofs[seed % kRoofs.size()];
    // The quarter turn lays the ridge along X. The depth is then the 4.4, which puts the front
    // wall at z = 2.2, where the door and windows expect it.
    m.At({{0, 0, 0}, {0, 90, 0}}, [&] { Gabled(m, {4.4, 3.3, 6}, 1.9, kWalls[seed % kWalls.size()], roof); });
    // The chimney starts inside the roof. At its rear edge, z = -1.2, the slope is still about
    // 4.16 high, so the base at 4 stays hidden.
    m.Block({1.7, 4, -0.8}, {0.8, 2, 0.8}, kConcrete, 0);
    m.Panel({0, 1, 2.24}, {1.1, 2}, kWood);
    m.Block({0, 0, 2.6}, {1.8, 0.2, 0.8}, kConcrete);
    m.MirrorX([&] { Window(m, {1.85, 1.5, 2.2}, roof); });
}

void Chapel(MeshBuilder& m) {
    Gabled(m, {5.4, 4, 8}, 2.6, kCard, kSlate);
    // The tower reaches from z = 3.1 to 6.1 and so overlaps the nave, which ends at 4. The sheets
    // below are placed against 6.1.
    m.Block({0, 0, 4.6}, {3, 8.6, 3}, kCard, 0);
    m.Taper({0, 8.6, 4.6}, {3.7, 3.7}, {0, 0}, 4.4, kSlate);
    m.Sphere({0, 13, 4.6}, 0.3, kGolden, 5);
    m.Panel({0, 1.2, 6.14}, {1.4, 2.4}, kWood);
    Window(m, {0, 4.2, 6.1}, kSlate);
    m.Disc({{0, 6.8, 6.14}, {90, 0, 0}}, 0.9, kYellow, 10);
    m.Panel({0, 7.05, 6.18}, {0.16, 0.66}, kInk);
    m.Panel({0.2, 6.8, 6.18}, {0.5, 0.16}, kInk);
}

void Barn(MeshBuilder& m) {
    Gabled(m, {7, 4, 8}, 2.8, kRed, kSteel);
    m.Panel({0, 1.7, 4.03}, {3.8, 3.4}, kCard);
    m.Panel({0, 1.55, 4.06}, {3.2, 3.1}, kRed.Darker(0.2));
    m.MirrorX([&] { m.Panel({{0, 1.6, 4.09}, {0, 0, 45}}, {0.3, 4.3}, kCard); });
    Window(m, {0, 4.8, 4}, kCard);
    // The silo's near side is at x = 4.4, just clear of the eaves, which end at 4.2.
    m.BandedLathe({6.2, 0, -1}, {{1.8, 0}, {1.8, 2.5}, {1.8, 5}, {1.8, 7.5}}, {kConcrete, kCard});
    m.Dome({6.2, 7.5, -1}, 1.9, kSteel);
}

void Well(MeshBuilder& m) {
    m.Cylinder({0, 0, 0}, 1.2, 0.9, kConcrete, 8);
    m.Disc({0, 0.93, 0}, 0.85, kSea, 8);
    m.MirrorX([&] { m.Beam({1, 0.9, 0}, {1, 2.6, 0}, 0.2, kWood); });
    m.Roof({{0, 2.6, 0}, {0, 90, 0}}, {1.8, 0.8, 2.7}, kTiles);
}

void Windmill(MeshBuilder& m) {
    // Two points share the height 1.2, which makes a flat ledge on top of the stone base.
    m.BandedLathe({0, 0, 0}, {{2.4, 0}, {2.25, 1.2}, {2.15, 1.2}, {1.5, 6}}, {kConcrete, kConcrete, kCard},
                  8);
    m.Lathe({0, 6, 0}, {{1.85, 0}, {1.5, 1.3}, {0, 2.5}}, kTiles, 8);
    // The axle ends at the hub, where WindmillSails has to be placed; the cap alone does not reach
    // that far forward.
    m.Rod({0, kWindmillHub.y, 0}, kWindmillHub, 0.25, kWood);
    m.Block({0, 0, 1.9}, {1.2, 2.1, 0.8}, kWood, 0);
}

void WindmillSails(MeshBuilder& m) {
    m.Sphere({0, 0, 0.1}, 0.45, kTiles, 6);
    for (int sail = 0; sail < 4; ++sail) {
        m.At({{0, 0, 0}, {0, 0, sail * 90}}, [&] {
            m.Box({0, 2.3, 0.1}, {0.22, 4.6, 0.22}, kWood);
            // The cloth lies on one side of its spar, so the sails are copied by turning; a mirror
            // would put two of them the wrong way round.
            m.Box({0.7, 2.9, 0.05}, {1.2, 3.3, 0.1}, kCard);
            m.Panel({0.7, 4.2, 0.12}, {1.2, 0.7}, kRed);
        });
    }
}

void Lighthouse(MeshBuilder& m) {
    // The footing starts 1 below the origin, so that uneven ground or water does not show its
    // underside.
    m.Frustum({0, -1, 0}, 4.2, 3.5, 2, kConcrete);
    m.BandedLathe({0, 1, 0}, {{2.4, 0}, {2.2, 2.4}, {2, 4.8}, {1.8, 7.2}, {1.6, 9.6}, {1.45, 11.5}},
                  {kCard, kRed});
    m.Frustum({0, 12.3, 0}, 1.6, 2.3, 0.7, kSteelDark);
    // The lamp room spans 13 to 15, which puts its middle at kLighthouseLamp.
    m.Cylinder({0, 13, 0}, 1.2, 2, kYellow.Lighter(0.4), 8);
    m.Cone({0, 15, 0}, 1.6, 1.7, kRed, 8);
    m.Block({0, 1, 2.1}, {1.1, 1.9, 0.6}, kInk, 0);
}

void AdobeHut(MeshBuilder& m, int seed) {
    const Color walls = kCard.Mixed(kRock, 0.15f + 0.2f * (seed % 2));
    m.Block({0, 0, 0}, {5.5, 3.2, 4.5}, walls);
    m.Block({-1.1, 3.2, -0.6}, {2.8, 1.9, 2.8}, walls);
    m.Panel({1.2, 1, 2.28}, {1.1, 2}, kSlate);
    Window(m, {-1.3, 1.7, 2.25}, kSlate);
    for (int stripe = 0; stripe < 4; ++stripe)
        m.Plank({0.3 + 0.6 * stripe, 2.8, 2.2}, {0.3 + 0.6 * stripe, 2.4, 3.3}, {0.6, 0.1},
                stripe % 2 ? kCard : kRed);
}

void ControlTower(MeshBuilder& m) {
    m.Block({3, 0, 0}, {8, 3, 5}, kCard);
    m.Panel({4, 1.7, 2.53}, {4.6, 1}, kSlate);
    m.BandedLathe({0, 0, 0}, {{1.7, 0}, {1.6, 4}, {1.5, 5.5}, {1.4, 7}, {2.3, 8}, {2.8, 10}},
                  {kCard, kRed, kCard, kConcrete, kGlass}, 8);
    m.Frustum({0, 10, 0}, 3, 2, 0.7, kRed, 8);
    m.Rod({0, 10.7, 0}, {0, 13, 0}, 0.1, kSteelDark, 4);
}

void Hangar(MeshBuilder& m) {
    const Outline vault{{-9, 0}, {-9, 5}, {-7.4, 8.6}, {-3, 10.6}, {3, 10.6}, {7.4, 8.6}, {9, 5}, {9, 0}};
    const auto section = [&](float middle, float length, float swell, Color color) {
        // The outline is extruded along the local X axis, which the turn lays along Z. The swell
        // leaves that axis at 1, so a rib grows in section but not in length, and its foot stays
        // on the ground.
        m.Extrude({{0, 0, middle}, {0, 90, 0}, {1, swell, swell}}, vault, length, color);
    };
    // The shell runs from -0.1 to -23.9, ending inside the red end bands, so that their end faces
    // do not share a plane.
    section(-12, 23.8, 1, kSteel.Lighter(0.45));
    for (const float z : {-8.5f, -16.f})
        section(z, 0.7, 1.025, kSteel);
    for (const float z : {-0.8f, -23.4f})
        section(z, 1.6, 1.04, kRed);
    m.Panel({0, 4, 0.04}, {14, 8}, kOil);
    for (const float z : {-5.f, -12.2f, -19.5f})
        m.Block({0, 10.6, z}, {3.4, 0.3, 3.4}, kGlass);
}

void RocketHall(MeshBuilder& m) {
    m.Block({0, 0, -10}, {13, 20, 20}, kCard);
    // Both coloured bands are set 0.2 back. They stand out from the sides but stay behind the
    // front face, where they would otherwise cross the door.
    m.Block({0, 15.5, -10.2}, {13.3, 2, 20}, kSlate, 0);
    m.Block({0, 20, -10}, {11, 0.5, 18}, kSteel);
    m.Block({0, 0, -10.2}, {13.3, 1.6, 20}, kRed, 0);
    for (const float z : {-4.f, -8.f})
        m.Cylinder({0, 20.5, z}, 1.3, 0.9, kConcrete, 8);
    m.Cylinder({0, 20.5, -14.5}, 2.9, 1, kRed, 10);
    m.Dome({0, 21.5, -14.5}, 2.6, kGlass, 10);
    m.MirrorX([&] {
        m.At({{6.56, 8.6, -10}, {0, 90, 0}}, [&] {
            RocketEmblem(m);
            m.MirrorX([&] { m.Panel({7.2, 0, 0}, {1.6, 11}, kGlass); });
        });
    });
    m.Panel({0, 9.3, 0.03}, {10.4, 18.6}, kYellow);
    m.Panel({0, 9, 0.07}, {9, 18}, kOil);
}

} // namespace tarnvale::Models
