/*
 * Draws the refinery on its pad, from a hall, columns, tanks, chimneys and a flare stack to the
 * pipes between them. RefineryWorks lays the floor, then places most parts with At; Chimney,
 * FlareStack and Pipework work in pad coordinates themselves and must not be moved that way. The
 * pipes are given as fixed points that end inside the other parts, so whoever moves a column or
 * tank must move its pipes too.
 */
#include "scenes/Palette.h"
#include "scenes/models/machines/RigParts.h"
#include "scenes/models/refinery/RefineryModels.h"

namespace tarnvale::Models {
namespace {

using namespace Palette;
using Works::kFloor;

constexpr Color kHallRoof = Color::Hex(0x2F7FD8);
constexpr Color kYard = Color::Hex(0xAEB8C6);

void Floor(MeshBuilder& m, Vec2 size) {
    // The slab stops 0.05 short of kFloor, and the yard is a sheet laid at kFloor itself, the
    // height on which the other parts stand.
    m.Prism({0, 0, 0}, Chamfered(size, 1.2), kFloor - 0.05f, kConcrete.Lighter(0.3), 0.1);
    m.Patch({0, kFloor, 0}, Chamfered(size - 1.2f, 0.9), kYard);
}

/// Where the cans are filled, under a saw-toothed roof.
void Hall(MeshBuilder& m) {
    m.Block({0, 0, 0}, {11, 5.4, 7}, kCard, 0.15);
    m.Block({0, 0, 0}, {11.2, 0.7, 7.2}, kSteelDark, 0);
    m.Block({0, 5.2, 0}, {11.6, 0.5, 7.6}, kHallRoof.Darker(0.15), 0.1);
    // Each tooth is as wide as the step of 3.6, so the three join up. The upright face looks
    // towards -X, and the roof slopes down towards +X.
    for (const float x : {-3.6f, 0.f, 3.6f}) {
        m.Wedge({{x, 5.7, 0}, kSideOn}, {7, 1.9, 3.6}, kHallRoof);
        m.Panel({{x - 1.84f, 6.6, 0}, {0, -90, 0}}, {6, 1.2}, kGlass);
        // The tilt follows from the tooth: a rise of 1.9 over 3.6 slopes at 27.8 degrees, and 90
        // less that is 62.2. If either size changes, the angle must change too, or the glass cuts
        // into the roof.
        m.Panel({{x + 0.1f, 6.68, 0}, {-62.2, 90, 0}}, {5, 1.3}, kGlass);
    }
    // With the hall's offset this doorway is at x = -3.5 on the pad, where kCanRoute comes out.
    m.Block({-3, 0, 3.7}, {3.8, 3.9, 0.8}, kYellow, 0.15);
    m.Panel({-3, 1.8, 4.14}, {2.6, 2.9}, kOil);
    for (const float x : {0.4f, 2.2f, 4.f}) {
        m.Panel({x, 3.3, 3.54}, {1.5, 2}, kHallRoof);
        m.Panel({x, 3.3, 3.58}, {1.15, 1.65}, kGlass);
    }
}

/// A distilling column, with a gallery round each of its stages.
void Column(MeshBuilder& m, float radius, float height, int stages, Color band) {
    m.Cylinder({0, 0, 0}, radius + 0.45f, 1, kSteelDark, 10);
    // The lowest 1 belongs to the plinth, and the stages share the rest. A column 17.5 high with 4
    // stages gets 4.125 for each, and the number of stages must be at least 1.
    const float stage = (height - 1) / static_cast<float>(stages);
    for (int i = 0; i < stages; ++i) {
        const float y = 1 + stage * static_cast<float>(i);
        m.BandedLathe({0, y, 0},
                      {{radius, 0}, {radius, stage * 0.35f}, {radius, stage * 0.65f}, {radius, stage}},
                      {kEnamel, band, kEnamel}, 10);
        // A gallery covers the joint below a stage; the first stage has none, as it stands on the
        // plinth.
        if (i > 0)
            m.Cylinder({0, y - 0.2f, 0}, radius + 0.65f, 0.35, kYellow, 10);
    }
    m.Dome({0, height, 0}, radius, kSilver, 10);
    m.Cylinder({0, height + radius - 0.1f, 0}, 0.3, 1, kRed, 5);
}

void StorageTank(MeshBuilder& m, float radius, float height) {
    m.BandedLathe({0, 0, 0},
                  {{radius, 0},
                   {radius, height * 0.55f},
                   {radius, height * 0.8f},
                   {radius, height},
                   {radius * 0.86f, height + 0.25f},
                   {radius * 0.62f, height + 0.7f}},
                  {kEnamel, kRed, kEnamel, kSilver, kEnamel}, 14);
    // The lid ends at a radius of 0.62 of the tank's and a height of 0.7 above its wall, so the
    // sign, at 0.58 and 0.74, lies just inside and above it.
    m.At({{0, height + 0.74f, 0}, Vec3{0}, Vec3{radius * 0.58f}}, [&] { Emblem(m, kRed, kEnamel); });
}

void Chimney(MeshBuilder& m, Vec3 top) {
    // The top is a place on the pad, so the height is what remains above the floor: 14.6 for a top
    // at 15. It must be more than 8, or the first band would not rise from the base block.
    const float height = top.y - kFloor;
    m.Block({top.x, kFloor, top.z}, {2.9, 2, 2.9}, kSteelDark);
    m.BandedLathe({top.x, kFloor, top.z},
                  {{1.3, 2}, {1.05, height - 6}, {1, height - 4}, {0.95, height - 2}, {0.9, height}},
                  {kEnamel, kRed, kEnamel, kRed}, 8);
    m.Disc(top + kUp * 0.04f, 0.65, kOil, 8);
}

void FlareStack(MeshBuilder& m) {
    const Vec3 foot{Works::kFlareTip.x, kFloor, Works::kFlareTip.z};
    const float height = Works::kFlareTip.y - kFloor;
    m.Truss(foot, 3.2, 1.3, height - 3, 4, 0.3, kRed, kEnamel);
    m.Cylinder(foot, 0.42, height - 1, kSteelDark, 6);
    m.Block(foot + kUp * (height - 3), {2.3, 0.35, 2.3}, kYellow, 0);
    // The burner starts 1.1 below the tip and is 1.1 high, so its mouth is exactly at kFlareTip.
    // It overlaps the riser by 0.1.
    m.Frustum(foot + kUp * (height - 1.1f), 0.45, 0.95, 1.1, kOil, 8);
}

void Pipework(MeshBuilder& m) {
    const auto pipe = [&](const Polyline& path, float radius, Color color) {
        m.Pipe(Rounded(path, 1, 2), radius, color, 6);
    };
    // Crude goes in through the dark ones, and fuel comes out through the bright ones.
    pipe({{-10, 1.6, 2}, {-10, 1.6, -3}}, 0.6, kSteelDark);
    pipe({{-9, 1.6, 3.5}, {-5, 1.6, 3.5}}, 0.6, kSteelDark);
    pipe({{9, 1.6, 6}, {9, 1.6, 3}, {4, 1.6, 3}}, 0.6, kSteelDark);
    pipe({{-8, 3, -5}, {-3, 3, -5}, {-3, 3, -8}}, 0.5, kSteelDark);
    // From high in the tall column down to the hall's rear wall, both ends hidden inside.
    pipe({{-2.4, 16.5, -8.6}, {0.9, 16.5, -6.2}, {0.9, 4.5, -6.2}, {0.9, 4.5, -1}}, 0.42, kOrange);
    pipe({{-2, 12, -9.6}, {3.6, 12, -9.6}}, 0.42, kTeal);
    // From the second column over to the sphere tank, where it comes down into the ball, whose top
    // is at 7.1.
    pipe({{3.6, 9.5, -9.6}, {9, 9.5, -9.6}, {9, 9.5, -3}, {9, 6, -3}}, 0.42, kOrange);
    // Feeds the flare stack from the foot of the second column.
    pipe({{4, 1.4, -10}, {7, 1.4, -11.4}, {10.4, 1.4, -11.4}}, 0.35, kRed);
    pipe({{3.6, 3.5, -9}, {3.6, 3.5, -1}}, 0.42, kTeal);
}

} // namespace

void RefineryWorks(MeshBuilder& m, Vec2 size) {
    // The size shapes only the floor. The rest stands at fixed places, so the pad must be large
    // enough to carry it.
    Floor(m, size);
    m.At(Works::kHall, [&] { Hall(m); });
    m.At({-2.4, kFloor, -8.6}, [&] { Column(m, 2.2, 17.5, 4, kHallRoof); });
    m.At({3.9, kFloor, -9.6}, [&] { Column(m, 1.8, 13, 3, kOrange); });
    m.At({-9.3, kFloor, -4.8}, [&] { StorageTank(m, 3.1, 5.6); });
    m.At({9, kFloor, -3}, [&] { SphereTank(m, 3, kTeal); });
    for (const Vec3 top : Works::kChimneyTops)
        Chimney(m, top);
    FlareStack(m);
    Pipework(m);
}

void SphereTank(MeshBuilder& m, float radius, Color color) {
    // This leaves 0.7 of air under the ball. A radius of 3 puts the middle at 3.7.
    const float middle = radius + 0.7f;
    m.Sphere({0, middle, 0}, radius, color, 12);
    m.Cylinder({0, middle - 0.25f, 0}, radius + 0.18f, 0.5, kEnamel, 12);
    m.Cylinder({0, middle + radius - 0.2f, 0}, radius * 0.28f, 0.45, kEnamel, 6);
    // The legs stop at the middle, a little inside the ball's widest part, where the belt hides
    // their ends.
    m.Around(6, [&] { m.Beam({radius * 0.95f, 0, 0}, {radius * 0.95f, middle, 0}, 0.35, kSteelDark); });
}

void Flame(MeshBuilder& m) {
    m.BandedLathe({0, 0, 0}, {{0.5, 0}, {1.15, 0.8}, {1.2, 1.6}, {0.7, 2.9}, {0, 4.4}},
                  {Color::Hex(0xFFF3A0), kYellow, kOrange, Color::Hex(0xFF6030)}, 7);
}

} // namespace tarnvale::Models
