/*
 * Draws the visitor's plaza, his balloon in two parts, and the podium, chest and pennant that go
 * with him. The plaza takes its places from the header's spots, while the other models are drawn
 * about their own origins for the caller to place. Crown is shared by the balloon and the
 * backdrop, and all its measures follow from one radius.
 */
#include "scenes/models/visitor/VisitorModels.h"

#include "scenes/Palette.h"
#include "scenes/models/machines/RigParts.h"

#include <cmath>

namespace tarnvale::Models {
namespace {

using namespace Palette;

constexpr Color kRoyal = Color::Hex(0x8445DC);
constexpr Color kCarpet = Color::Hex(0xD8343C);
constexpr Color kWicker = Color::Hex(0xC9934F);
constexpr Color kFlagstone = Color::Hex(0xEBD9B4);

// The spikes point to negative values, which a Patch lays towards -Z, so the crown is upright for
// someone who comes in from the +Z side.
const Outline kCrownEmblem{{-1.3, 1.2}, {1.3, 1.2},   {1.7, -1.1}, {0.7, -0.1},
                           {0, -1.6},   {-0.7, -0.1}, {-1.7, -1.1}};

void Flagstones(MeshBuilder& m, Vec2 size, float height) {
    constexpr int kColumns = 6;
    constexpr int kRows = 5;
    const Vec2 stone = size / Vec2{kColumns, kRows};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The half step moves from a stone's corner to its middle. On 12 by 10 a stone is 2 by
            // 2 and the first is centred at -5, -4.
            const Vec2 at = (Vec2{column, row} + 0.5f) * stone - size / 2.f;
            m.Panel({{at.x, height, at.y}, {-90, 0, 0}}, stone,
                    kFlagstone.Darker((row + column) % 2 ? 0.1f : 0));
        }
    }
}

void Topiary(MeshBuilder& m, Vec3 foot) {
    m.Taper(foot, {0.9, 0.9}, {1.3, 1.3}, 0.9, kRoyal);
    m.Cone(foot + kUp * 0.9f, 0.95, 2.6, Color::Hex(0x2F9A55), 6);
}

void Crown(MeshBuilder& m, float radius) {
    m.Frustum({0, 0, 0}, 0.85f * radius, radius, 0.6f * radius, kGolden, 6);
    // The spikes start at 0.55 of the radius, just under the band's top at 0.6, so that no gap
    // shows. The whole crown is 1.55 radii high.
    m.Around(6, [&] { m.Cone({0.f, 0.55f * radius, 0.72f * radius}, 0.34f * radius, radius, kGolden, 4); });
}

void RopePosts(MeshBuilder& m, Vec3 from, Vec3 to, int spans) {
    // There must be at least one span, since none would divide by zero and put the only post
    // nowhere.
    const Vec3 step = (to - from) / static_cast<float>(spans);
    for (int i = 0; i <= spans; ++i) {
        const Vec3 foot = from + step * static_cast<float>(i);
        m.Frustum(foot, 0.3, 0.16, 1.4, kGolden, 5);
        m.Box(foot + kUp * 1.5f, Vec3{0.5}, kGolden, 0);
        // Two spans need three posts, and the last has no rope to carry on.
        if (i == spans)
            return;
        const Vec3 sag = foot + step / 2.f + kUp * 0.8f;
        m.Beam(foot + kUp * 1.3f, sag, 0.2, kCarpet);
        m.Beam(sag, foot + step + kUp * 1.3f, 0.2, kCarpet);
    }
}

} // namespace

void VisitorPlaza(MeshBuilder& m, Vec2 size) {
    // Heights build up from the base at 0.18 through the stones at 0.24 to the landing place at
    // 0.3, with 0.04 between its layers. That pad reaches to x -7.1 and z -5.3, so a plaza under
    // 14.2 by 10.6 would leave it over the edge.
    constexpr float kKerb = 0.6f;
    const float floor = kBalloonSpot.y;
    m.Prism({0, 0, 0}, Chamfered(size, 0.6), floor - 0.12f, kCard);
    Flagstones(m, size - 2 * kKerb, floor - 0.06f);
    m.Patch(kBalloonSpot, Chamfered({6.2, 6.2}, 0.8), kGolden);
    m.Patch(kBalloonSpot + kUp * 0.04f, Chamfered({5.4, 5.4}, 0.6), kRoyal);
    m.Patch(kBalloonSpot + kUp * 0.08f, kCrownEmblem, kGolden);

    const Vec3 entrance{kPodiumSpot.x, floor, size.y / 2};
    m.Ribbon({kPodiumSpot, entrance}, 3, kGolden);
    m.Ribbon({kPodiumSpot + kUp * 0.04f, entrance + kUp * 0.04f}, 2.4, kCarpet);
    RopePosts(m, {1.2 - size.x / 2, floor, entrance.z - 1}, entrance - Vec3{4.2, 0, 1}, 2);
    // The drop of 0.06 sets the tubs on the stones instead of at the carpet's height.
    for (const float side : {-2.6f, 2.6f})
        Topiary(m, entrance + Vec3{side, -0.06, -1.1});
}

void BalloonBasket(MeshBuilder& m) {
    m.Block({0, 0, 0}, {3.8, 0.4, 3.8}, kWood);
    m.Block({0, 0, -1.75}, {3.8, 1.9, 0.4}, kWicker);
    m.Box({0, 2, -1.75}, {4.1, 0.4, 0.6}, kGolden, 0);
    m.MirrorX([&] {
        m.Block({1.75, 0, 0}, {0.4, 1.9, 3.8}, kWicker);
        m.Box({1.75, 2, 0}, {0.6, 0.42, 4.1}, kGolden, 0);
        m.Sphere({2.3, 1.1, 0}, 0.6, kSand, 5);
        // The mirrors make four ropes. They end about 1.56 from the axis, which fits the
        // envelope's mouth of 1.5 and its collar of 1.6.
        m.MirrorZ([&] { m.Beam({1.75, 2, 1.75}, {1.1, 8.4, 1.1}, 0.16, kWood); });
    });
    m.Cylinder(kBurner - kUp * 0.4f, 0.5, 0.5, kSteelDark, 6);
}

void BalloonEnvelope(MeshBuilder& m) {
    // Keep this even: the colours alternate, and an odd count would put two alike side by side at
    // the last seam.
    constexpr int kGores = 12;
    // Each pair is a radius and a height, from the mouth up. The last ring stays open at 0.9, and
    // the crown covers it.
    const Outline profile{{1.5, 0}, {3.1, 1.9}, {4.2, 3.8}, {4.4, 5.2}, {3.9, 6.8}, {2.6, 8.1}, {0.9, 8.7}};
    const auto point = [](Vec2 ring, int seam) {
        const float angle = 2 * kPi * static_cast<float>(seam) / kGores;
        return Vec3{ring.x * std::sin(angle), ring.y, ring.x * std::cos(angle)};
    };
    for (int gore = 0; gore < kGores; ++gore) {
        for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
            const Color cloth = gore % 2 ? kCard : kRoyal;
            // The corners run anticlockwise as seen from outside. The strip with index 2, from 3.8
            // to 5.2, is the golden belt.
            m.Face({point(profile[i], gore), point(profile[i], gore + 1), point(profile[i + 1], gore + 1),
                    point(profile[i + 1], gore)},
                   i == 2 ? kGolden : cloth);
        }
    }
    m.Cylinder({0, -0.3, 0}, 1.6, 0.5, kGolden, kGores);
    m.At({0, 8.5, 0}, [&] { Crown(m, 1.3); });
}

void PodiumTier(MeshBuilder& m, float radius, Color top) {
    m.Cylinder({0, 0, 0}, radius, kTierHeight * 0.9f, kGolden, 14);
    // Narrower by 0.3 but a tenth higher, so the gold shows as a rim. The radius must be more than
    // 0.3.
    m.Cylinder({0, 0, 0}, radius - 0.3f, kTierHeight, top, 14);
}

void PodiumBackdrop(MeshBuilder& m) {
    constexpr float kBack = -3.1f;
    for (int fold = -3; fold <= 3; ++fold)
        m.Cylinder({0.9f * static_cast<float>(fold), 0.f, kBack}, 0.55, 6.4,
                   fold % 2 ? kRoyal : kRoyal.Darker(0.2f), 5);
    m.MirrorX([&] { m.Cylinder({3.5f, 0.f, kBack}, 0.5, 6.4, kCard, 6); });
    m.Block({0.f, 6.4f, kBack}, {8.2, 0.7, 1.4}, kGolden);
    m.At({0.f, 7.1f, kBack}, [&] { Crown(m, 1); });
}

void TreasureChest(MeshBuilder& m) {
    m.Block({0, 0, 0}, {2.6, 1.4, 1.8}, kWood);
    m.Box({{0, 2.1, -1.1}, {-20, 0, 0}}, {2.6, 1.7, 0.5}, kWood);
    m.MirrorX([&] {
        m.Block({0.95, 0, 0}, {0.35, 1.45, 1.95}, kGolden, 0);
        // The bands share the lid's tilt and are a little larger, so that they stand out of the
        // wood on both sides.
        m.Box({{0.95, 2.1, -1.1}, {-20, 0, 0}}, {0.35, 1.8, 0.62}, kGolden, 0);
    });
    m.Box({0, 0.9, 0.92}, {0.5, 0.6, 0.15}, kGolden, 0);
    m.Lump({{0, 1.4, 0}, Vec3{0}, {1.35, 0.8, 0.9}}, 0.9, kYellow, 3);
}

void Pennant(MeshBuilder& m) {
    m.Cylinder({0, 0, 0}, 0.14, 5.5, kCard, 5);
    m.Sphere({0, 5.6, 0}, 0.32, kGolden, 5);
    m.Extrude({{0, 4.5, 0}, {0, 90, 0}}, {{0, 0.9}, {2.6, 0}, {0, -0.9}}, 0.12, kRoyal);
}

} // namespace tarnvale::Models
