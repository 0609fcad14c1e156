/*
 * Builds one of three drilling towers on a slab and returns the Rig that says where the well is,
 * what moves and where the moving ends are. Each builder starts from TowerRig, adds the fixed slab
 * and tower, then registers motions on separate child objects, since the tower is one rigid mesh.
 * Tower meshes have their origin at the foot, so their heights count from the slab's top. Parts
 * have to be placed before their motion is registered, because that is when the rest pose is read.
 */
#include "scenes/models/machines/Rig.h"
#include "scenes/models/machines/RigParts.h"

#include <array>

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr Vec3 kTowerFoot{0.4, kSlabHeight, -2.3};

// `height` runs from the foot to the gush, so each tower has to pass one that suits its top.
Rig TowerRig(float height, Color trim) {
    return {.floor = kSlabHeight,
            .well = {kTowerFoot.x, kTowerFoot.z},
            .gush = kTowerFoot + kUp * height,
            .trim = trim};
}

/// The winch wheel west of a tower, and the block that it hoists.
void AddHoist(Rig& rig, Object& tower, MeshPtr wheelMesh, Color blockColor) {
    Object& wheel = AddMesh(tower, "wheel", std::move(wheelMesh), {{-4, 2.4, 1.6}, kSideOn});
    Object& block = AddMesh(tower, "block", SharedMesh<TravellingBlock>(5.5f, blockColor), {0, 6, 0});
    rig.motions.Spin(wheel, kAxle, 360);
    // The block sinks from 6 to 2 and is back when the cycle ends, and the wheel makes one full
    // turn, so both join up as time wraps from 1 to 0.
    rig.motions.Stroke(block, {0, -4, 0});
    // This replaces the list, so tips added earlier would be lost.
    rig.tips = {wheel.AddChild("tip", {-0.6, 2, 0}), block.AddChild("tip", kUp)};
}

void WheelStand(MeshBuilder& m, Color color) {
    m.Taper({-4, 0, 0.8}, {2.4, 0.7}, {0.8, 0.7}, 2.8, color);
}

void TimberTower(MeshBuilder& m) {
    const Color dark = kWood.Darker(0.15);
    m.Block({0, 0, 0}, {6.2, 0.7, 6.2}, kTimber.Lighter(0.45));
    m.Truss({0, 0.7, 0}, 5.2, 2, 9, 3, 0.62, kTimber, dark);
    m.Block({0, 9.6, 0}, {3.2, 0.4, 3.2}, dark, 0);
    m.Roof({0, 10, 0}, {3.5, 1.6, 3.3}, kRed);
    m.At({0, 0.7, 0}, [&] { WellHead(m, kSteel); });
    m.Rod({0, 2, 0}, {0, 9.6, 0}, 0.1, kOil, 4);
    WheelStand(m, dark);
    m.Block({4.1, 0, -1}, {1.7, 1.5, 1.7}, kTimber);
    m.Block({{4.1, 0, 1.2}, {0, 20, 0}}, {1.3, 1.1, 1.3}, kWood);
}

Rig AddTimberDerrick(Object& parent) {
    Rig rig = TowerRig(11.4, kRed);
    AddFixedPart(parent, "slab", SharedMesh<Slab>(kConcrete.Lighter(0.35), kWood));
    Object& tower = AddFixedPart(parent, "tower", SharedMesh<TimberTower>(), kTowerFoot);
    AddHoist(rig, tower, SharedMesh<SpokedWheel>(2.f, kRed, kTimber), kYellow);
    return rig;
}

void SteelTower(MeshBuilder& m) {
    m.Block({0, 0, 0}, {6, 1.1, 6}, kSteelDark);
    // Four storeys need five widths, as each tapers from its own to the next. Storey 2 starts at
    // 1.1 + 5.2 = 6.3, where the yellow gallery surrounds the joint.
    const std::array<float, 5> widths{5, 4.1, 3.2, 2.4, 1.6};
    for (int storey = 0; storey < 4; ++storey) {
        const Color color = storey % 2 ? kRed : kEnamel;
        m.Truss({0, 1.1f + 2.6f * static_cast<float>(storey), 0}, widths[storey], widths[storey + 1], 2.6, 1,
                0.55, color, color);
    }
    m.Around(4, [&] { m.Block({0, 6.2, 2.05}, {4.9, 0.3, 0.8}, kYellow, 0); });
    m.Block({0, 11.4, 0}, {2.5, 1, 2.5}, kYellow);
    m.Cone({0, 12.4, 0}, 0.5, 1, kRed, 6);
    m.At({0, 1.1, 0}, [&] { WellHead(m, kRed); });
    m.Rod({0, 2, 0}, {0, 11.4, 0}, 0.1, kOil, 4);
    WheelStand(m, kSteelDark);
    m.At({4.1, 0, 0.3}, [&] { Cabin(m, {2, 2.3, 4}, kRed, kEnamel); });
    m.Cylinder({4.2, 2.6, -0.8}, 0.3, 1.6, kSteelDark, 6);
}

Rig AddSteelDerrick(Object& parent) {
    Rig rig = TowerRig(12.6, kSpeed);
    AddFixedPart(parent, "slab", SharedMesh<Slab>(kSteel.Lighter(0.3), kSteelDark));
    Object& tower = AddFixedPart(parent, "tower", SharedMesh<SteelTower>(), kTowerFoot);
    AddHoist(rig, tower, SharedMesh<SpokedWheel>(2.f, kYellow, kSteelDark), kYellow);
    return rig;
}

void Spire(MeshBuilder& m) {
    // Points are radius and height, and a colour fills the band between two neighbours, so eight
    // points take seven colours.
    m.BandedLathe({0, 0, 0},
                  {{3, 0}, {2.9, 0.7}, {1.8, 1.8}, {1.45, 3.6}, {1.3, 4.6}, {1, 7}, {0.9, 8}, {0.6, 10.8}},
                  {kSteelDark, kEnamel, kSilver, kTeal, kEnamel, kTeal, kEnamel}, 8);
    m.Rod({0, 10.8, 0}, {0, 12, 0}, 0.16, kSteelDark, 4);
    m.Sphere({0, 12.3, 0}, 0.7, kViolet, 6);
    m.MirrorX([&] {
        m.Cylinder({4, 0, 0}, 1.3, 1.9, kSilver, 8);
        m.Rod({1.5, 1.2, 0}, {3.2, 1.2, 0}, 0.4, kSteelDark);
    });
}

void SpireRing(MeshBuilder& m, float radius) {
    m.Torus({0, 0, 0}, radius, 0.36, kTeal, 360, 9, 4);
    m.Around(3, [&] { m.Box({0, 0, radius}, {1, 0.95, 0.95}, kViolet, 0); });
}

void SpirePiston(MeshBuilder& m) {
    m.BandedLathe({0, 0, 0}, {{1.05, 0}, {1.05, 1.5}, {1.05, 1.9}, {1.05, 2.7}, {0.55, 3.3}},
                  {kViolet, kEnamel, kViolet, kViolet}, 8);
}

Rig AddSpireDerrick(Object& parent) {
    Rig rig = TowerRig(12.6, kViolet);
    AddFixedPart(parent, "slab", SharedMesh<Slab>(kSteel, kTeal));
    Object& spire = AddFixedPart(parent, "spire", SharedMesh<Spire>(), kTowerFoot);
    for (const float level : {0.f, 1.f, 2.f}) {
        const float radius = 2.6f - 0.45f * level;
        Object& ring = AddMesh(spire, "ring", SharedMesh<SpireRing>(radius), {0, 3.6f + 2.5f * level, 0});
        rig.motions.Spin(ring, kUp, level == 1 ? -360 : 360);
        // Spin sets only the rotation and Stroke only the position, so one ring can have both. The
        // phase makes a ring reach its lowest point 0.15 of a cycle after the one beneath.
        rig.motions.Stroke(ring, kUp * 1.2f, -0.15f * level);
        rig.tips.push_back(ring.AddChild("tip", {0, 0, radius + 0.5f}));
    }
    for (const float side : {-1.f, 1.f}) {
        Object& piston = AddMesh(spire, "piston", SharedMesh<SpirePiston>(), {4 * side, 0.2, 0});
        // Phases of -0.25 and 0.25 put the pistons half a cycle apart. At the top a piston's foot
        // is at 0.2 + 1.5 = 1.7, still inside its cylinder, which is 1.9 high.
        rig.motions.Stroke(piston, kUp * 1.5f, side / 4);
    }
    return rig;
}

} // namespace

Rig AddDerrick(Object& parent, int style) {
    // The order of the list gives a style its look. For a style outside 0 to 2, at() throws before
    // anything is added to the parent.
    return std::array{AddTimberDerrick, AddSteelDerrick, AddSpireDerrick}.at(style)(parent);
}

} // namespace tarnvale::Models
