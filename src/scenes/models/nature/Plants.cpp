/*
 * Builds trees, bushes, flowers and cacti out of a few simple shapes about the origin. The seed
 * picks colours and sizes, mostly by its remainder, and shapes the lumps of foliage. Plants that
 * come in groups are spread by SpiralPoint and varied by a Random made from the seed, so a seed
 * gives the same group each time.
 */
#include "scenes/models/nature/Plants.h"

#include "engine/core/Random.h"
#include "scenes/Palette.h"

#include <array>
#include <cmath>

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr Color kNeedles = Color::Hex(0x319A5E);
constexpr Color kLeaves = Color::Hex(0x56B84B);
constexpr Color kYoungLeaves = Color::Hex(0x9AD14B);
constexpr Color kCactus = Color::Hex(0x4FA862);
constexpr Color kBlossom = Color::Hex(0xFFAFC8);

/// Spreads things evenly over a disc, as a sunflower does its seeds.
Vec3 SpiralPoint(int index, int count, float radius) {
    const float angle = 2.4f * index;
    // The root gives each thing an equal share of the area, and the half keeps the first off the
    // centre and the last inside the rim. For 9 things in a radius of 8, they lie from 1.9 to 7.8
    // out. The count must not be 0.
    return Vec3{std::cos(angle), 0, std::sin(angle)} * radius * std::sqrt((index + 0.5f) / count);
}

/// Three blades, each of which can be seen from both sides.
void Tuft(MeshBuilder& m, float height, Color color) {
    m.Around(3, [&] {
        const Vec3 tip{0, height, height * 0.5f};
        m.Face({{-0.2, 0, 0.08}, {0.2, 0, 0.08}, tip}, color);
        // The same blade with its first two corners swapped, which turns the face the other way.
        m.Face({{0.2, 0, 0.08}, {-0.2, 0, 0.08}, tip}, color);
    });
}

void Tufts(MeshBuilder& m, int seed, Color color) {
    Random random(seed);
    for (int i = 0; i < 3; ++i)
        m.At({SpiralPoint(i, 3, 1.3), {0, random.Float(0, 120), 0}},
             [&] { Tuft(m, random.Float(0.6, 1), color); });
}

} // namespace

void Pine(MeshBuilder& m, int seed) {
    const Color needles = kNeedles.Mixed(kLeaves, 0.2f * (seed % 3));
    m.Cone({0, 0, 0}, 0.42, 4, kWood, 4);
    // The tiers start at 1.1, 2.65 and 4.2, each below the tip of the one before it, so no gap
    // shows. The turn of 30 degrees is half a side of a six-sided cone and staggers their edges.
    for (int tier = 0; tier < 3; ++tier)
        m.Cone({{0, 1.1 + 1.55 * tier, 0}, {0, tier * 30, 0}}, 2 - 0.45f * tier, 3 - 0.25f * tier,
               needles.Mixed(kGrass, 0.13f * tier), 6);
}

void OrchardTree(MeshBuilder& m, int seed) {
    constexpr std::array kCrowns{kBlossom, kYoungLeaves, Color::Hex(0xF7B23B)};
    const Color crown = kCrowns[seed % kCrowns.size()];
    // The crown stands clear of the ground, so that from above it is a tree and not a boulder.
    m.Frustum({0, 0, 0}, 0.46, 0.3, 3.8, kWood, 5);
    m.Lump({{0, 3.6, 0}, {0, 0, 0}, {1, 0.85, 1}}, 1.7, crown, seed, 7);
    m.Lump({-1.1, 3.1, 0.6}, 0.95, crown.Lighter(0.18), seed + 1, 5);
}

void Poplar(MeshBuilder& m, int seed) {
    m.Cone({0, 0, 0}, 0.32, 3, kWood, 4);
    // Stretched by 2.5, the crown reaches from about 1 to 7 and hides the top of the trunk.
    m.Lump({{0, 4, 0}, {0, 0, 0}, {1, 2.5, 1}}, 1.2, kLeaves.Mixed(kYoungLeaves, 0.3f * (seed % 3)), seed);
}

void Grove(MeshBuilder& m, int seed) {
    constexpr int kTrees = 9;
    Random random(seed);
    for (int i = 0; i < kTrees; ++i) {
        const Vec3 at = SpiralPoint(i, kTrees, 8) + Vec3{random.Float(-1, 1), 0, random.Float(-1, 1)};
        m.At({at, {0, random.Float(0, 360), 0}, Vec3{random.Float(1, 1.5)}}, [&] {
            // Odd seeds give mostly conifers and even seeds mostly leafy trees. Either branch
            // draws one more number, so the kind of one tree does not shift the places of those
            // after it.
            if (random.Float() < (seed % 2 ? 0.85f : 0.2f)) {
                const Color needles = kNeedles.Mixed(kLeaves, random.Float(0, 0.45));
                m.Cone({0, 0.4, 0}, 2, 3.8, needles, 6);
                m.Cone({0, 2.6, 0}, 1.4, 3.4, needles.Mixed(kGrass, 0.2), 5);
            } else {
                m.Cone({0, 0, 0}, 0.5, 3.8, kWood, 3);
                m.Lump({0, 3.5, 0}, 1.9, kLeaves.Mixed(kYoungLeaves, random.Float(-0.1, 0.6)), seed + i, 6);
            }
        });
    }
}

void Bush(MeshBuilder& m, int seed) {
    const Color leaves = kLeaves.Mixed(kNeedles, 0.25f * (seed % 3));
    m.Lump({0, 0.55, 0}, 1, leaves, seed, 5);
    m.Lump({1.05, 0.35, 0.3}, 0.7, leaves.Mixed(kYoungLeaves, 0.35), seed + 1, 5);
}

void Flowers(MeshBuilder& m, int seed) {
    constexpr std::array kPetals{kCard, kYellow, kBlossom};
    constexpr int kHeads = 7;
    Random random(seed);
    for (int i = 0; i < kHeads; ++i) {
        const Vec3 at =
            SpiralPoint(i, kHeads, 1.8) + Vec3{random.Float(-0.3, 0.3), 0.3, random.Float(-0.3, 0.3)};
        // The petals take their colour from the seed and not from i, so a patch has a single
        // colour.
        m.Disc({at, {0, i * 50, 0}}, random.Float(0.26, 0.38), kPetals[seed % kPetals.size()], 5);
        m.Disc({at + kUp * 0.04f}, 0.13, kProfit, 4);
    }
}

void GrassTufts(MeshBuilder& m, int seed) {
    Tufts(m, seed, kLeaves.Mixed(kYoungLeaves, 0.4f * (seed % 3)));
}

void Palm(MeshBuilder& m, int seed) {
    const Vec3 top{1.1, 5 + 0.5 * (seed % 3), 0};
    // The trunk leans to x = 1.1, and the fronds are placed about the same `top`, so they follow
    // it when the height changes.
    m.Pipe({{0, 0, 0}, {0.25, 2.4, 0}, top}, 0.28, kSoil, 5);
    m.Lump({top - kUp * 0.25f}, 0.5, kWood, seed, 4);
    m.At({top}, [&] {
        m.Around(7, [&] {
            // Builds one half of a frond and mirrors it. The middle rib lies at x = 0, where the
            // halves meet without a gap; it rises to 0.8 and droops to -0.5 at the tip.
            m.MirrorX([&] {
                m.Face({{0, 0, 0}, {0, 0.8, 1.5}, {0.65, 0.4, 1.5}}, kLeaves);
                m.Face({{0, 0.8, 1.5}, {0, -0.5, 3.2}, {0.65, 0.4, 1.5}}, kLeaves.Mixed(kYoungLeaves, 0.4));
            });
        });
    });
}

void Saguaro(MeshBuilder& m, int seed) {
    const float height = 3.8f + 0.5f * (seed % 3);
    m.Lathe({0, 0, 0}, {{0.5, 0}, {0.58, height - 0.5}, {0.25, height}}, kCactus, 6);
    // Both arms start on the axis of the trunk, which hides their open ends.
    m.Pipe({{0, 1.5, 0}, {1, 1.55, 0}, {1.35, 2, 0}, {1.35, 3.2, 0}}, 0.34, kCactus.Lighter(0.08), 5);
    // This arm grows with the plant, from 3.2 to 4.2 as the height goes from 3.8 to 4.8, while the
    // other stays at 3.2.
    m.Pipe({{0, 2.2, 0}, {-0.9, 2.25, 0}, {-1.25, 2.7, 0}, {-1.25, height - 0.6, 0}}, 0.32, kCactus, 5);
    if (seed % 2)
        m.Cone({0, height, 0}, 0.3, 0.35, kBlossom, 5);
}

void BarrelCacti(MeshBuilder& m, int seed) {
    for (int i = 0; i < 2; ++i) {
        m.At({{i * 1.2, 0, i * 0.5}, {0, 0, 0}, Vec3{1 - 0.35f * i}}, [&] {
            m.Lathe({0, 0, 0}, {{0.55, 0}, {0.75, 0.65}, {0.35, 1.2}}, kCactus.Lighter(0.1f * i), 6);
            // Adding i makes one flower red and the other pink, whatever the seed.
            m.Cone({0, 1.2, 0}, 0.3, 0.3, (seed + i) % 2 ? kRed : kBlossom, 4);
        });
    }
}

void DryTufts(MeshBuilder& m, int seed) {
    Tufts(m, seed, Color::Hex(0xB9A64E));
}

} // namespace tarnvale::Models
