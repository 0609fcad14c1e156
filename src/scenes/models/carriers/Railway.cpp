/*
 * Shapes a steam engine, its driving wheels and coupling rods, a wagon and the track below them.
 * The wheels and rods are kept out of the engine's mesh so that they can move against it; they fit
 * only when placed by the axle positions in the header. Rail height and gauge are shared by the
 * rolling stock and the track, so a change to either moves both together.
 */
#include "scenes/models/carriers/Railway.h"

#include "scenes/models/machines/RigParts.h"

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr float kRailTop = 0.4f;
constexpr float kHalfGauge = 1.2f;
/// Lays a solid that stands on its place along +Z.
constexpr Vec3 kLengthwise{90, 0, 0};

// One wide wheel stands for a pair: 2 * 1.2 + 0.45 = 2.85 reaches over both rails. Adding the
// radius to the rail's height makes a wheel of any size touch the rail.
void SmallWheels(MeshBuilder& m, float z, float radius) {
    m.Wheel({0, kRailTop + radius, z}, radius, 2 * kHalfGauge + 0.45f, kInk, 8);
}

void Boiler(MeshBuilder& m, Color body) {
    m.BandedLathe({{0, 2.65, -0.5}, kLengthwise},
                  {{1.1, 0}, {1.1, 0.9}, {1.1, 1.15}, {1.1, 2}, {1.16, 2.25}, {1.16, 3.3}, {0.7, 3.6}},
                  {body, kYellow, body, kYellow, kInk, kSilver});
    // Only z follows kFunnelTop. The height is written out here as 3.6 + 1.6 = 5.2, so a change to
    // kFunnelTop.y needs the same change in this profile and in the disc that closes it.
    m.BandedLathe({0, 3.6, kFunnelTop.z}, {{0.42, 0}, {0.42, 0.6}, {0.85, 1.25}, {0.85, 1.6}},
                  {kInk, kInk, kYellow}, 8);
    m.Disc({0, 5.23, kFunnelTop.z}, 0.62, kOil, 8);
    m.Lathe({0, 3.6, 0.75}, {{0.55, 0}, {0.5, 0.6}, {0.22, 0.85}}, kYellow, 8);
    m.Frustum({{0, 2.75, 3.05}, kLengthwise}, 0.3, 0.42, 0.35, kYellow.Lighter(0.45), 6);
}

void EngineCab(MeshBuilder& m, Color walls, Color roof) {
    m.Block({0, 1.6, -1.4}, {2.8, 2.9, 2.1}, walls);
    m.Extrude({{0, 4.45, -1.45}, {0, 90, 0}},
              {{-1.65, 0}, {1.65, 0}, {1.5, 0.3}, {0.6, 0.55}, {-0.6, 0.55}, {-1.5, 0.3}}, 2.6, roof);
    m.MirrorX([&] {
        m.Panel({{1.43, 3.6, -1.4}, {0, 90, 0}}, {1.3, 1}, kGlass);
        m.Panel({{1.43, 2.65, -1.4}, {0, 90, 0}}, {1.6, 0.3}, kYellow);
        m.Panel({0.85, 3.9, -0.32}, {0.65, 0.6}, kGlass);
    });
    m.Panel({{0, 3.6, -2.48}, {0, 180, 0}}, {1.7, 1}, kGlass);
}

} // namespace

void SteamEngine(MeshBuilder& m, Color body, Color roof) {
    m.Block({0, 0.8, 0.2}, {2.1, 0.6, 5.6}, kInk, 0);
    m.Block({0, 1.4, 0.3}, {2.3, 0.25, 5.6}, kYellow, 0);
    Boiler(m, body);
    EngineCab(m, body, roof);
    SmallWheels(m, 2.3, 0.48);
    m.MirrorX([&] { m.Cylinder({{1.25, 1.65, 1.7}, kLengthwise}, 0.42, 1.25, kSilver, 6); });
    m.Prism({0, 0.5, 3}, {{-1.4, 0}, {1.4, 0}, {1.2, 0.4}, {0, 1.1}, {-1.2, 0.4}}, 0.95, body, 0.2);
}

// The origin is the axle. At the header's axle height of 1.25 the rim meets the rail, as 1.25 -
// 0.85 = 0.4, so radius, axle height and rail height must change together.
void Drivers(MeshBuilder& m) {
    m.MirrorX([&] {
        m.Wheel({kHalfGauge + 0.15f, 0, 0}, kDriverRadius, 0.4, kInk);
        // The turn by -90 about Z points local Y outwards. The wheel's outer face is at 1.35 + 0.2
        // = 1.55, the disc is at 1.58, and the spokes stand another 0.03 out, so none of them
        // hides the next.
        m.At({{kHalfGauge + 0.38f, 0, 0}, {0, 0, -90}}, [&] {
            m.Disc({0, 0, 0}, kDriverRadius - 0.16f, kEnamel, 10);
            m.Around(3, [&] { m.Ribbon({{0, 0.03, 0}, {0, 0.03, kDriverRadius - 0.16f}}, 0.3, kRed); });
        });
    });
}

void CouplingRods(MeshBuilder& m) {
    // The origin is the rear axle and the front one is 0.6 + 1.3 = 1.9 ahead. The rod runs 0.15
    // past both, outside the spokes at x = 1.72.
    const float reach = kDriverAxles[1].z - kDriverAxles[0].z;
    m.MirrorX([&] {
        m.Beam({kHalfGauge + 0.52f, 0, -0.15}, {kHalfGauge + 0.52f, 0, reach + 0.15f}, 0.22, kYellow);
    });
}

void RailWagon(MeshBuilder& m, Color sides) {
    m.MirrorZ([&] {
        SmallWheels(m, 1.4, 0.45);
        m.Block({0, 1.1, 2.15}, {3.7, 1.25, 0.4}, sides, 0);
    });
    // The drawbar fills the gap to the car ahead. The wagon's end is at 2.15 + 0.2 = 2.35 and the
    // next wagon begins at 5.3 - 2.35 = 2.95; a bar of 5.3 centred on 0.3 ends at 2.95 too.
    m.Block({0, 0.85, 0.3}, {0.5, 0.3, kTrainSpacing}, kInk, 0);
    // The height is worked out from the floor so that the top comes to kWagonFloor, whatever its
    // value above 1.15.
    m.Block({0, 1.15, 0}, {3.2, kWagonFloor - 1.15f, 4.2}, sides.Darker(0.35), 0);
    m.MirrorX([&] {
        m.Block({1.65, 1.1, 0}, {0.4, 1, 3.9}, sides, 0);
        m.Panel({{1.88, 1.6, 0}, {0, 90, 0}}, {3.6, 0.26}, kEnamel);
    });
    for (const float x : {-0.55f, 0.55f})
        m.Ribbon({{x, kWagonFloor + 0.03f, -2.05}, {x, kWagonFloor + 0.03f, 2.05}}, 0.14, sides.Darker(0.5));
}

// Each segment gets one sleeper across its middle, so the spacing of the points sets that of the
// sleepers: 5 points give 4. Neighbouring points must differ in x or z, or the cross product is
// zero and can't be normalised.
void TrackPiece(MeshBuilder& m, const Polyline& line, float scale) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 middle = (line[i - 1] + line[i]) / 2.f + kUp * 0.17f;
        const Vec3 across = glm::normalize(glm::cross(line[i] - line[i - 1], kUp)) * 1.75f * scale;
        m.Ribbon({middle - across, middle + across}, 0.75f * scale, kWood.Darker(0.1));
    }
    for (const float side : {-kHalfGauge, kHalfGauge}) {
        const float x = side * scale;
        const float half = 0.2f * scale;
        m.Sweep(line, {{x - half, 0.15}, {x + half, 0.15}, {x, kRailTop + 0.05f}}, kSteelDark);
    }
}

} // namespace tarnvale::Models
