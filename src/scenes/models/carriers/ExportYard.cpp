/*
 * Builds the meshes of an export dock and of the crane that serves it. The dock comes as one mesh
 * with the crane's tower in it, while the jib, the rope and the hook's load are separate and
 * modelled about their own origins, so that a caller can turn, stretch and hang them. Dock and
 * tower take their places from the floor and pivot constants in the header, which also tell the
 * caller where the moving parts belong.
 */
#include "scenes/models/carriers/ExportYard.h"

#include "scenes/models/machines/RigParts.h"

namespace tarnvale::Models {

using namespace Palette;

namespace {

/// The warning stripes along the dock's southern edge.
void Kerb(MeshBuilder& m) {
    // Stripes run from -1.2 * 6.5 = -7.8 to 7.8, centred on x = 0. An odd count makes both ends
    // yellow.
    constexpr int kStripes = 13;
    constexpr float kLength = 1.2f;
    for (int i = 0; i < kStripes; ++i) {
        const float x = kLength * (static_cast<float>(i) - kStripes / 2.f);
        m.Ribbon({{x, kDockFloor.y + 0.03f, 4.75}, {x + kLength, kDockFloor.y + 0.03f, 4.75}}, 0.7,
                 i % 2 ? kInk : kYellow);
    }
}

void Pallet(MeshBuilder& m, Vec3 centre) {
    for (const float x : {-0.85f, 0.f, 0.85f})
        m.Ribbon({centre + Vec3{x, 0, -2.2}, centre + Vec3{x, 0, 2.2}}, 0.7, kTimber.Lighter(0.3f));
}

void Container(MeshBuilder& m, Color color) {
    m.Block({0, 0, 0}, {4.2, 1.9, 2}, color, 0.08);
    for (int rib = -2; rib <= 2; ++rib)
        m.Panel({0.75f * static_cast<float>(rib), 0.95, 1.03}, {0.25, 1.4}, color.Darker(0.2));
}

} // namespace

void ExportDock(MeshBuilder& m) {
    m.Prism({0, 0, 0}, Chamfered({18, 10.6}, 1), kDockFloor.y - 0.04f, kConcrete, 0.1);
    m.Patch(kDockFloor, Chamfered({15, 5.8}, 0.5), kYellow);
    // The steel lies 0.04 above the yellow, so the two don't share a plane, and is 0.6 smaller
    // each way, which leaves a yellow border 0.3 wide. The pallets at 0.08 clear both.
    m.Patch(kDockFloor + kUp * 0.04f, Chamfered({14.4, 5.2}, 0.4), kSteelDark);
    for (int bay = -2; bay <= 2; ++bay)
        Pallet(m, kDockFloor + Vec3{2.8f * static_cast<float>(bay), 0.08f, 0});
    m.MirrorZ([&] { Kerb(m); });
    // This frame sits on top of the slab, and its z has to equal that of kCranePivot: the crane's
    // footing below takes only x from the pivot.
    m.At({0, kDockFloor.y - 0.04f, -3.2}, [&] {
        m.At({6.2, 0, 0}, [&] { Cabin(m, {3.8, 3, 2.2}, kEnamel, kRed); });
        m.At({1.4, 0, 0}, [&] { Container(m, kSpeed); });
        m.At({-3.2, 0, 0}, [&] { Container(m, kRed); });
        // A container is 1.9 high, so this one rests on the other two and bridges the gap between
        // them.
        m.At({{-0.6, 1.9, 0}, {0, 4, 0}}, [&] { Container(m, kTeal); });
        m.Block({kCranePivot.x, 0, 0}, {2.3, 0.7, 2.3}, kSteelDark);
    });
    // The truss is as high as the pivot less its own base, 9.4 - 1.2 = 8.2, so it ends where the
    // jib turns.
    m.Truss({kCranePivot.x, 1.2, kCranePivot.z}, 1.6, 1.3, kCranePivot.y - 1.2f, 3, 0.28, kYellow, kOrange);
}

void CraneJib(MeshBuilder& m) {
    constexpr Vec3 kPeak{0, 3.4, 0};
    m.Cylinder({0, 0, 0}, 1.1, 0.35, kInk, 8);
    m.Plank({0, 0.9, -3.2}, {0, 0.9, 7.4}, {0.8, 0.6}, kYellow);
    // The red tip covers z from 7.4 to 8.9, with the rope's place at kCraneReach.z = 8.2 beneath
    // it.
    m.Plank({0, 0.9, 7.4}, {0, 0.9, 8.9}, {0.8, 0.6}, kRed);
    m.Box({0, 0.6, -2.7}, {1.6, 1.5, 1.3}, kSteelDark);
    m.Block({1.05, 0.1, 0.5}, {1.3, 1.5, 1.6}, kRed);
    m.Panel({1.05, 1, 1.33}, {0.95, 0.75}, kGlass);
    m.Panel({{1.73, 1, 0.6}, {0, 90, 0}}, {1, 0.75}, kGlass);
    m.Taper({0, 0.35, 0}, {0.9, 0.9}, {0.3, 0.3}, kPeak.y - 0.3f, kYellow);
    for (const float z : {-2.8f, 6.8f})
        m.Rod(kPeak, {0, 1.2, z}, 0.09, kInk, 3);
}

void CraneRope(MeshBuilder& m) {
    m.Rod({0, 0, 0}, {0, -1, 0}, 0.1, kInk, 3);
}

void CraneLoad(MeshBuilder& m) {
    m.Box({0, 0, 0}, {0.6, 0.6, 0.6}, kRed, 0);
    // The four ropes end at y = -1, the top of the crate: -2.3 + 1.3.
    m.Around(4, [&] { m.Rod({0, -0.2, 0}, {0.7, -1, 0.7}, 0.07, kInk, 3); });
    m.Block({0, -2.3, 0}, {1.6, 1.3, 1.6}, kTimber, 0.1);
    m.Block({0, -1.8, 0}, {1.68, 0.3, 1.68}, kWood, 0);
}

} // namespace tarnvale::Models
