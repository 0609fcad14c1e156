/*
 * Shapes a helicopter as a body, two rotors and a sling, each a mesh of its own. The rotors are
 * centred on their origins so that they can spin at the hubs given in the header, and the sling
 * hangs down from its own origin.
 */
#include "scenes/models/carriers/Helicopters.h"

#include "scenes/models/machines/RigParts.h"

namespace tarnvale::Models {

using namespace Palette;

void Helicopter(MeshBuilder& m, Color body, Color trim) {
    m.BandedLathe({{0, 0, -2.3}, {90, 0, 0}},
                  {{0.55, 0}, {1.2, 0.9}, {1.4, 1.7}, {1.42, 2.2}, {1.42, 2.8}, {1.15, 3.8}, {0.45, 4.5}},
                  {body, body, trim, body, kGlass, kGlass}, 8);
    // Turning by -90 would lay the tail boom straight back; -82 leaves it climbing by 8 degrees,
    // so its far end is about 3.3 * sin 8 = 0.46 higher than its root.
    m.BandedLathe({{0, 0.1, -2.1}, {-82, 0, 0}}, {{0.58, 0}, {0.4, 1.6}, {0.34, 2.2}, {0.25, 3.3}},
                  {body, trim, body}, 6);
    m.Extrude({0, 0.4, -5.1}, {{0.55, 0}, {-0.3, -0.5}, {-0.75, 1.6}, {-0.15, 1.6}}, 0.25, trim);
    m.Box({0, 0.5, -4.3}, {2.1, 0.14, 0.6}, trim, 0);
    m.Block({0, 1.1, -0.5}, {1.15, 0.6, 2}, trim, 0.2);
    m.MirrorX([&] {
        m.Pipe({{1.3, -1.75, -1.4}, {1.3, -1.75, 1.4}, {1.3, -1.45, 1.95}}, 0.16, kInk, 4);
        for (const float z : {-0.7f, 0.8f})
            m.Beam({0.8, -0.9, z}, {1.3, -1.75, z}, 0.18, kInk);
    });
}

void MainRotor(MeshBuilder& m, Color tips) {
    m.Frustum({0, -0.35, 0}, 0.28, 0.42, 0.55, kSteelDark, 6);
    m.Around(4, [&] {
        m.Ribbon({{0, 0.05, 0.3}, {0, 0.05, 3.3}}, 0.48, kInk);
        m.Ribbon({{0, 0.05, 3.3}, {0, 0.05, 4.1}}, 0.48, tips);
    });
}

void TailRotor(MeshBuilder& m) {
    m.Box({0, 0, 0}, {0.1, 2, 0.3}, kInk, 0);
    m.Box({0, 0, 0}, {0.1, 0.3, 2}, kInk, 0);
}

void Sling(MeshBuilder& m, Color rim) {
    constexpr Vec3 kRing{0, -2, 0};
    m.Rod({0, -1.2, 0}, kRing, 0.12, kInk, 3);
    // The slab's top is at -0.35 + 0.32 = -0.03 from the floor, just under the timber patch, so
    // the two don't share a plane.
    m.Block(kSlingFloor - kUp * 0.35f, {3.4, 0.32, 3.4}, rim, 0);
    m.Patch(kSlingFloor, Chamfered({3, 3}, 0.2), kTimber);
    m.Around(4, [&] { m.Rod(kRing, kSlingFloor + Vec3{1.6, 0, 1.6}, 0.09, kInk, 3); });
}

} // namespace tarnvale::Models
