/*
 * Draws the refinery's separate fittings: the two intakes, the sorter, the fuel can and the sign.
 * Hopper and Bunker both put a Mouth on a tapered body and stripes on its rim, and all three take
 * their heights from kIntakeHeight, so the parts stay together if it changes. Painted marks lie
 * about 0.04 in front of or above their surface, so that they do not flicker.
 */
#include "scenes/Palette.h"
#include "scenes/kit/Polygons.h"
#include "scenes/models/machines/RigParts.h"
#include "scenes/models/refinery/RefineryModels.h"

namespace tarnvale::Models {
namespace {

using namespace Palette;

/// The lip of an intake, with the crude inside it.
void Mouth(MeshBuilder& m, Vec2 size, Color color) {
    const Vec2 half = size / 2.f;
    m.Patch({0, kIntakeHeight - 0.45f, 0}, Polygons::Rectangle(size), kOil);
    // The rim's top comes out at exactly kIntakeHeight. These two sides run the full depth and
    // cover the corners; the other two are cut short and overlap them by only 0.05.
    m.MirrorX([&] { m.Block({half.x, kIntakeHeight - 0.7f, 0}, {0.6, 0.7, size.y + 0.6f}, color, 0.1); });
    m.MirrorZ([&] { m.Block({0, kIntakeHeight - 0.7f, half.y}, {size.x - 0.5f, 0.7, 0.6}, color, 0); });
}

/// Faces +Z.
void WarningStripes(MeshBuilder& m, Vec3 centre, int count) {
    for (int i = 0; i < count; ++i) {
        // The row is centred for any count: four stripes stand at -1.65, -0.55, 0.55 and 1.65.
        const Vec3 at =
            centre + Vec3{(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 1.1f, 0, 0};
        m.Face({at + Vec3{-0.45, -0.3, 0}, at + Vec3{0.1, -0.3, 0}, at + Vec3{0.45, 0.3, 0},
                at + Vec3{-0.1, 0.3, 0}},
               kOil);
    }
}

/// A hood over a belt where it passes through a wall that faces +Z.
void Hood(MeshBuilder& m, float width) {
    // Half of the depth is buried in the wall, so the front is at 0.35 and the dark opening lies
    // just before it.
    m.Block({0, 0, 0}, {width + 0.9f, 3.6, 0.7}, kYellow, 0.12);
    m.Panel({0, 1.95, 0.39}, {width, 2.5}, kOil);
}

} // namespace

void Hopper(MeshBuilder& m) {
    const Vec2 mouth{4.6, 6.4};
    m.Taper({0, 0.4, 0}, mouth * 0.55f, mouth, kIntakeHeight - 0.9f, kOrange);
    m.MirrorX([&] { m.MirrorZ([&] { m.Beam({2.2, 0.3, 3.1}, {2.2, 3, 3.1}, 0.45, kSteelDark); }); });
    Mouth(m, mouth, kYellow);
    // The y of each bubble is its radius, not its height.
    for (const Vec3 bubble : {Vec3{-0.8, 0.75, -1.3}, Vec3{0.9, 0.5, 0}, Vec3{-0.4, 0.38, 1.3}})
        m.Dome({bubble.x, kIntakeHeight - 0.5f, bubble.z}, bubble.y, kOil.Mixed(kSpeed, 0.2), 6);
    // The rim's outer face is 0.3 beyond the mouth, so 0.34 puts the stripes just in front of it.
    WarningStripes(m, {0, kIntakeHeight - 0.35f, mouth.y / 2 + 0.34f}, 4);
}

void Bunker(MeshBuilder& m) {
    m.Taper({0, 0.3, 0}, Vec2{kHatchWidth + 1.2f}, Vec2{kHatchWidth + 0.2f}, kIntakeHeight - 0.8f,
            kSteelDark);
    Mouth(m, Vec2{kHatchWidth}, kYellow);
    WarningStripes(m, {0, kIntakeHeight - 0.35f, kHatchWidth / 2 + 0.34f}, 4);
}

void HatchDoor(MeshBuilder& m) {
    constexpr float kReach = kHatchWidth / 2;
    // The door covers x = 0.03 to 2.57, which leaves a narrow gap at the hinge and another where
    // the two doors meet.
    m.Block({kReach / 2, 0, 0}, {kReach - 0.06f, 0.3, kHatchWidth - 0.3f}, kRed, 0.08);
    // The two doors together carry the helicopters' H.
    m.Patch({kReach - 1.05f, 0.34, 0}, Polygons::Rectangle({0.7, 3.4}), kEnamel);
    // This is half of the crossbar. It starts at 1.9, where the upright ends, and runs to 2.56,
    // almost to the edge, so that it meets the other door's half.
    m.Patch({kReach - 0.37f, 0.34, 0}, Polygons::Rectangle({0.66, 0.7}), kEnamel);
}

void Sorter(MeshBuilder& m, Vec2 size) {
    const Vec2 walls = size - 0.6f;
    // The walls stop at 3.6, the height of a hood, and the roof slab brings the whole to
    // kSorterHeight. The slab overhangs by 0.3 on each side.
    m.Block({0, 0, 0}, {walls.x, kSorterHeight - 0.5f, walls.y}, kCard, 0.15);
    m.Block({0, kSorterHeight - 0.5f, 0}, {size.x, 0.5, size.y}, kRed, 0.15);
    m.MirrorZ([&] { m.At({0, 0, walls.y / 2}, [&] { Hood(m, 2.5); }); });
    // This hood is wider because it spans two belts side by side.
    m.At({{walls.x / 2, 0, 0}, kSideOn}, [&] { Hood(m, 4.7); });
}

void SorterWheel(MeshBuilder& m) {
    m.Cylinder({0, 0, 0}, 2.5, 0.3, kInk, 14);
    m.Cylinder({0, 0.3, 0}, 0.6, 0.35, kEnamel, 8);
    m.Around(3, [&] {
        // The arrow starts at the centre, where the hub hides its tail, and its tip at 2.3 stays
        // within the wheel's radius of 2.5.
        m.Patch({0, 0.34, 0},
                {{-0.3, 0}, {0.3, 0}, {0.3, 1.3}, {0.85, 1.3}, {0, 2.3}, {-0.85, 1.3}, {-0.3, 1.3}}, kYellow);
    });
}

void FuelCan(MeshBuilder& m) {
    constexpr Color kPaint = Color::Hex(0xFF4A3A);
    m.Extrude({{0, 0, 0}, kSideOn}, {{-0.75, 0}, {0.75, 0}, {0.75, 1.2}, {0.3, 1.65}, {-0.75, 1.65}}, 1,
              kPaint);
    m.Block({-0.25, 1.65, 0}, {0.85, 0.32, 0.3}, kPaint.Darker(0.3), 0);
    m.Beam({0.45, 1.35, 0}, {0.85, 1.8, 0}, 0.42, kYellow);
    m.Panel({{0, 0.75, 0.53}, {0, 0, 45}}, {0.7, 0.7}, kEnamel);
}

void Emblem(MeshBuilder& m, Color ground, Color drop) {
    // The radius of 1 lets a caller set the size by scale alone, as StorageTank does.
    m.Disc({0, 0, 0}, 1, ground, 14);
    m.Patch({0, 0.03, 0},
            {{0, -0.8},
             {0.42, -0.05},
             {0.48, 0.25},
             {0.3, 0.56},
             {0, 0.66},
             {-0.3, 0.56},
             {-0.48, 0.25},
             {-0.42, -0.05}},
            drop);
}

} // namespace tarnvale::Models
