/*
 * Draws fields, fences, animals and things of the waterside. Field lays a bed and hands each row
 * to one of three planting functions, which share a signature and one random generator; Paddock
 * builds its sides from Fence and scatters sheep inside. The generators start from fixed seeds and
 * are drawn from in loop order, so another draw changes what comes after it. Flat layers such as
 * water, foam and decks are stacked a few hundredths apart, to keep them from flickering.
 */
#include "scenes/models/props/Outdoors.h"

#include "engine/core/Random.h"
#include "scenes/Palette.h"
#include "scenes/kit/Polygons.h"
#include "scenes/models/nature/Landforms.h"
#include "scenes/models/nature/Plants.h"

#include <array>

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr Color kStraw = Color::Hex(0xF4CB55);

Color RowColor(Crop crop, int row) {
    constexpr std::array kTulips{kRed, kYellow, Color::Hex(0xFF9CC0), kCard};
    // Tulips must return here: they are the fourth crop, and kCrops has three entries, in the
    // order of the enum.
    if (crop == Crop::Tulips)
        return kTulips[row % kTulips.size()];
    constexpr std::array kCrops{kStraw, Color::Hex(0x8FD65C), Color::Hex(0xA585E0)};
    return kCrops[static_cast<int>(crop)].Lighter(0.1f * (row % 2));
}

/// A ridge of plants along X, which swells and dips from one plant to the next.
void Ridge(MeshBuilder& m, float length, Color color, Random& random) {
    constexpr float kHalfWidth = 0.72f;
    // The length must be at least 1.5, so that there is a step to divide by.
    const int steps = static_cast<int>(length / 1.5f);
    std::vector<Polyline> rings;
    for (int i = 0; i <= steps; ++i) {
        const float x = length * (static_cast<float>(i) / steps - 0.5f);
        // Odd plants stand 0.75 to 0.95 high and even ones 0.3 lower, so the ridge rises and dips
        // by turns.
        const float height = random.Float(0.75, 0.95) - (i % 2 ? 0 : 0.3f);
        rings.push_back({{x, 0, -kHalfWidth}, {x, height, random.Float(-0.1, 0.1)}, {x, 0, kHalfWidth}});
    }
    m.Loft(rings, color);
}

void Tulips(MeshBuilder& m, float length, Color color, Random& random) {
    m.Roof({{0, 0, 0}, {0, 90, 0}}, {1.3, 0.45, length}, kGrassDark.Darker(0.1));
    int count = 0;
    // The count goes up before it is tested, so the first flower stands at +0.24, the next at
    // -0.24, and the row becomes a zigzag.
    for (float x = 0.3f - length / 2; x < length / 2; x += 0.62f)
        m.Cone({{x, 0.4, ++count % 2 ? 0.24 : -0.24}, {0, random.Float(0, 90), 0}}, 0.46, 0.5, color, 4);
}

void Cabbages(MeshBuilder& m, float length, Color color, Random& random) {
    for (float x = 0.7f - length / 2; x < length / 2; x += 1.55f)
        m.Frustum({{x, 0, 0}, {0, random.Float(0, 70), 0}}, random.Float(0.6, 0.75), 0.35, 0.6, color, 5);
}

void Sheep(MeshBuilder& m) {
    m.Lump({{0, 0.95, 0}, {0, 0, 0}, {1, 0.9, 1.35}}, 0.7, kWhite, 3);
    m.Box({0, 1.2, 1}, {0.48, 0.5, 0.6}, kSteelDark.Darker(0.3));
    // Each block is a pair of legs in one. It reaches up to 0.5, into the body, whose underside is
    // at about 0.32.
    m.MirrorZ([&] { m.Block({0, 0, 0.45}, {0.6, 0.5, 0.2}, kSteelDark.Darker(0.3)); });
}

} // namespace

void Field(MeshBuilder& m, Vec2 size, Crop crop) {
    constexpr float kRowPitch = 1.7f;
    Random random(7);
    m.Taper({0, 0, 0}, size + 0.6f, size, 0.15, kSoil);
    // Only whole rows are planted, and they are centred on the bed. A depth of 10 gives 5 rows, at
    // z = -3.4 to 3.4.
    const int rows = static_cast<int>(size.y / kRowPitch);
    for (int row = 0; row < rows; ++row) {
        m.At({0, 0.15, kRowPitch * (row - (rows - 1) / 2.f)}, [&] {
            // Wheat and lavender both grow as a Ridge and differ only in colour.
            const auto plant = crop == Crop::Tulips ? Tulips : crop == Crop::Cabbage ? Cabbages : Ridge;
            plant(m, size.x - 1.2f, RowColor(crop, row), random);
        });
    }
}

void Fence(MeshBuilder& m, float length) {
    // Rounding down keeps the posts at least 2.4 apart: a length of 10 gives 4 spans of 2.5 and 5
    // posts. The length must be 2.4 or more, or there is no span to divide by.
    const int spans = static_cast<int>(length / 2.4f);
    for (int post = 0; post <= spans; ++post)
        m.Block({length * (static_cast<float>(post) / spans - 0.5f), 0, 0}, {0.3, 1.35, 0.3}, kCard);
    for (const float y : {0.5f, 1.f})
        m.Box({0, y, 0}, {length, 0.2, 0.14}, kCard.Darker(0.05));
}

void Paddock(MeshBuilder& m, Vec2 size) {
    m.MirrorZ([&] { m.At({0, 0, size.y / 2}, [&] { Fence(m, size.x); }); });
    m.MirrorX([&] { m.At({{size.x / 2, 0, 0}, {0, 90, 0}}, [&] { Fence(m, size.y); }); });
    Random random(11);
    // Sheep stand 2.8 apart along X and keep at least 2 from the fence line; only their depth and
    // heading are random. A width of 20 holds 6 of them, from -7.5 to 6.5.
    for (float x = 2.5f - size.x / 2; x < size.x / 2 - 2; x += 2.8f)
        m.At({{x, 0, random.Float(-1, 1) * (size.y / 2 - 2)}, {0, random.Float(0, 360), 0}},
             [&] { Sheep(m); });
}

void HayBales(MeshBuilder& m) {
    for (const Vec3 at : {Vec3{-0.9, 0.85, 0}, Vec3{0.9, 0.85, 0.2}, Vec3{0, 2.25, 0.1}})
        m.Wheel({at, {0, 90, 0}}, 0.9, 1.6, kStraw, 8, 0.15);
}

void Pond(MeshBuilder& m, Color bank) {
    // The three outlines differ only in radius, so the bank and the shallows follow the shape of
    // the deep water.
    m.Patch({0, 0.03, 0}, Blob(5, 18, 2), bank);
    m.Patch({0, 0.06, 0}, Blob(4.3, 18, 2), kSea.Lighter(0.35));
    m.Patch({0, 0.09, 0}, Blob(3.6, 18, 2), kSea.Lighter(0.08));
    for (const Vec3 at : {Vec3{1.6, 0.12, 1}, Vec3{2.4, 0.12, -0.2}, Vec3{-1.8, 0.12, -1.2}})
        m.Disc({at}, 0.5, kGrassDark, 6);
    m.Cone({1.6, 0.12, 1}, 0.28, 0.3, kCard, 5);
    m.At({{-3.8, 0, 2}, {0, 0, 0}, {1, 1.8, 1}}, [&] { GrassTufts(m, 0); });
    m.At({{3, 0, -3.4}, {0, 0, 0}, Vec3{0.7}}, [&] { GreyRocks(m, 1); });
}

void StreetLamp(MeshBuilder& m) {
    m.Pipe({{0, 0, 0}, {0, 4.8, 0}, {0, 5.3, 0.5}, {0, 5.3, 1.2}}, 0.14, kSteelDark, 4);
    m.Box({0, 5.2, 1.4}, {0.55, 0.3, 0.9}, kYellow.Lighter(0.5));
}

void Windsock(MeshBuilder& m) {
    m.Rod({0, 0, 0}, {0, 5, 0}, 0.12, kCard, 4);
    // A turn of 90 would hold the sock level; the further 10 make it droop.
    m.BandedLathe({{0, 4.7, 0}, {0, 0, 100}}, {{0.55, 0}, {0.46, 0.9}, {0.36, 1.8}, {0.25, 2.7}},
                  {kRed, kCard}, 6);
}

void Pier(MeshBuilder& m) {
    for (int board = 0; board < 13; ++board)
        m.Block({0, 0.3, -board}, {3, 0.2, 0.9}, kSoil.Lighter(0.08f * (board % 3)));
    m.MirrorX([&] {
        // The posts go down to 1 below the origin and stand 0.7 above the deck, whose top is at
        // 0.5.
        for (const float z : {-0.5f, -4.3f, -8.1f, -11.9f})
            m.Cylinder({1.6, -1, z}, 0.26, 2.2, kWood, 5);
    });
    m.Block({0.5, 0.5, -10.5}, {1, 1, 1}, kWood.Lighter(0.2));
}

void Parasol(MeshBuilder& m, Color color) {
    m.Rod({0, 0, 0}, {0, 2.5, 0}, 0.08, kCard, 4);
    for (int gore = 0; gore < 8; ++gore) {
        m.At({{0, 0, 0}, {0, gore * 45, 0}}, [&] {
            // Half the width of a gore, 0.7, is 1.69 times the tangent of 22.5 degrees, so eight
            // of them at 45 degrees meet edge to edge. An even number is needed for the two
            // colours to alternate all round.
            m.Face({{0, 2.9, 0}, {-0.7, 2.2, 1.69}, {0.7, 2.2, 1.69}}, gore % 2 ? kWhite : color);
        });
    }
    m.Patch({{1.3, 0.05, 1}, {0, 15, 0}}, Polygons::Rectangle({1.1, 2.2}), color.Lighter(0.25));
}

void Buoy(MeshBuilder& m, Color color) {
    m.Disc({0, 0.14, 0}, 1.25, kFoam, 8);
    m.BandedLathe({0, -0.4, 0}, {{0.8, 0}, {0.9, 0.9}, {0.45, 1.1}, {0.34, 1.7}, {0.25, 2.2}, {0.15, 2.7}},
                  {color, color, color, kWhite, color}, 6);
    m.Sphere({0, 2.45, 0}, 0.3, kYellow, 4);
}

void SailingBoat(MeshBuilder& m, Color color) {
    const Outline hull{{-0.9, -2.3}, {0.9, -2.3}, {1.15, 0.4}, {0, 2.9}, {-1.15, 0.4}};
    // A negative inset widens the hull by 0.3, which leaves a rim of foam at the waterline.
    m.Patch({0, 0.14, 0}, Polygons::Inset(hull, -0.3), kFoam);
    m.Prism({0, -0.4, 0}, hull, 1.2, color);
    m.Patch({0, 0.83, 0}, Polygons::Inset(hull, 0.22), kSand);
    m.Rod({0, 0.8, 0.5}, {0, 6, 0.5}, 0.09, kWood, 4);
    // The first coordinate of a sail runs along Z. The mainsail ends at 0.35 and the jib starts at
    // 0.7, which leaves room for the mast at 0.5.
    m.Extrude({0, 0, 0}, {{0.35, 1.5}, {0.35, 5.9}, {-2.3, 1.5}}, 0.08, kWhite);
    m.Extrude({0, 0, 0}, {{0.7, 1.3}, {0.7, 5.2}, {2.6, 1.3}}, 0.08, color.Lighter(0.4));
}

} // namespace tarnvale::Models
