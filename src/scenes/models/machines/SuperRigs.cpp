/*
 * Assembles the giants, their crater and their cannon from meshes, and registers the giants'
 * motions. Each giant gets an empty tool object with the working mesh beneath it; spins and
 * strokes go to that mesh, which leaves the tool itself free to be moved as a whole. The turret
 * and gush points are given in the space of the parent, also where the giant itself is turned and
 * scaled. AddCrater relies on this when it reads the gush point, so it needs the same parent.
 */
#include "scenes/models/machines/SuperRigs.h"

#include "scenes/models/machines/RigParts.h"

namespace tarnvale::Models {

using namespace Palette;

namespace {

// A quarter turn about X, which lays what is built up along Y along +Z.
constexpr Vec3 kPointingForward{90, 0, 0};

void Crater(MeshBuilder& m) {
    m.Frustum({0, 0, 0}, 3, 2.2, 0.7, kSoil, 9);
    m.Disc({0, 0.74, 0}, 1.9, kOil, 9);
}

void Cannon(MeshBuilder& m) {
    m.Sphere({0, 0, 0}, 1.5, kSteelDark, 8);
    m.At({{0, 0, 0}, kPointingForward}, [&] {
        m.BandedLathe({0, 0, 0}, {{0.95, 0}, {0.95, 3.3}, {1.3, 3.5}, {1.3, kCannonLength}},
                      {kEnamel, kYellow, kYellow}, 8);
        m.Disc({0, kCannonLength + 0.04f, 0}, 0.95, kOil, 8);
    });
}

void CrabLegs(MeshBuilder& m) {
    m.MirrorX([&] {
        for (const float z : {-3.4f, 0.f, 3.4f}) {
            // The legs fan out from hip to foot. For z = 3.4 the hip is at -0.47, the knee at 2
            // and the foot at 3.65, while for z = 0 they are at -1.6, -1.4 and -0.6.
            const Vec3 knee{5.2, 7.2, z - 1.4f};
            const Vec3 foot{5.3, 0.5, z * 1.25f - 0.6f};
            m.Beam({2, 4.6, z / 3 - 1.6f}, knee, 0.8, kSteelDark);
            m.Sphere(knee, 0.85, kYellow, 6);
            m.Beam(knee, foot, 0.95, kViolet);
            m.Frustum({foot.x, 0, foot.z}, 1.1, 0.7, 0.8, kSteelDark, 6);
        }
    });
}

void CrabBody(MeshBuilder& m) {
    m.BandedLathe({0, 3.8, -1.8}, {{2.2, 0}, {3.7, 1.2}, {3.7, 2}, {3.1, 3.3}, {1.7, 4.1}},
                  {kSteelDark, kYellow, kViolet, kViolet}, 10);
    m.MirrorX([&] {
        m.Plank({1.2, 6.8, 0}, {0.9, 8.6, 3.6}, {0.6, 0.9}, kSteelDark);
        m.Sphere({2.3, 7, 0.3}, 0.75, kTeal, 6);
    });
    // The collar through which the auger runs. It shares its x and z with the tool in
    // AddDrillCrab, so the two must be moved together.
    m.BandedLathe({0, 7.8, 3.6}, {{1.5, 0}, {1.5, 0.6}, {1.5, 1.3}, {0.8, 1.9}}, {kYellow, kViolet, kYellow},
                  8);
}

void Auger(MeshBuilder& m) {
    // The auger hangs from its origin with its tip at -8, which touches the ground when the tool
    // is 8 up.
    m.Lathe({0, -8, 0}, {{0, 0}, {1.2, 3.6}, {1.3, 5.8}, {0.6, 6}, {0.6, 8}}, kSilver, 8);
    Polyline thread;
    // The 24 steps of 45 degrees make three turns. The thread widens as it climbs: halfway, at
    // step 12, it is at height -4.8 with a radius of 1.05.
    for (int step = 0; step <= 24; ++step) {
        const float share = static_cast<float>(step) / 24;
        thread.push_back(Euler({0, 45 * step, 0}) * Vec3{0, -7.2f + 4.8f * share, 0.4f + 1.3f * share});
    }
    m.Pipe(thread, 0.42, kOrange, 4);
}

void Crawler(MeshBuilder& m) {
    m.MirrorZ([&] {
        m.Box({-2.4, 1, 3}, {7.6, 2, 2}, kOil.Lighter(0.12), 0.6);
        for (const float x : {-4.8f, -3.2f, -1.6f, 0.f})
            m.Disc({{x, 1, 4.04}, kPointingForward}, 0.55, kYellow, 6);
    });
    m.Block({-2.4, 1.4, 0}, {6, 1.2, 5}, kSteelDark, 0);
    m.Block({-2.8, 2.6, 0}, {6.4, 3.4, 6}, kViolet, 0.5);
    m.Block({-2.8, 3.2, 0}, {6.5, 0.6, 6.1}, kYellow, 0);
    m.Panel({-2, 4.8, 3.04}, {3.2, 1.1}, kTeal);
    m.Cylinder({-3.2, 6, -0.4}, 1.4, 1, kYellow, 8);
    // The two arms of the boom end on either side of the wheel, which AddWheelDigger hangs between
    // them at x = 3.6.
    m.MirrorZ([&] { m.Plank({-0.6, 4.2, 1.5}, {3.6, 5.4, 1.5}, {0.6, 1.3}, kViolet); });
}

void BucketWheel(MeshBuilder& m) {
    // The wheel is built lying flat, so that Around can repeat the spokes and buckets about Y, and
    // is then tipped until its axle runs along Z.
    m.At({{0, 0, 0}, kPointingForward}, [&] {
        m.Torus({0, 0, 0}, 3.4, 0.55, kOrange, 360, 16, 4);
        m.Cylinder({0, -2, 0}, 0.9, 4, kTeal, 8);
        m.Around(8, [&] {
            m.Beam({0, 0, 0.6}, {0, 0, 3.2}, 0.4, kSteelDark);
            m.Taper({{-0.8, 0, 4.1}, {0, 0, -90}}, {1.2, 0.7}, {1.9, 1.5}, 1.6, kYellow);
            // The bucket's wide end lies at x = 0.8, and the dark panel just beyond it passes for
            // the opening.
            m.Panel({{0.84, 0, 4.1}, kSideOn}, {1.15, 1.5}, kOil);
        });
    });
}

void SiphonHull(MeshBuilder& m) {
    const float sea = SeaBelowDeck();
    // An eighth of a turn puts the floats on the diagonals, clear of the pipes at x = 6.4 and
    // -6.4.
    m.At({{0, 0, 0}, {0, 45, 0}}, [&] {
        m.Around(4, [&] {
            m.BandedLathe({0, sea - 0.3f, 6}, {{1.7, 0}, {1.7, 1.1}, {0.8, 2}}, {kYellow, kOrange}, 8);
            m.Disc({0, sea + 0.12f, 6}, 2.3, kFoam, 10);
            m.Beam({0, sea + 1.5f, 6}, {0, 2.4, 2.8}, 0.9, kSteelDark);
        });
    });
    m.BandedLathe({0, -0.4, 0}, {{1.5, 0}, {3.3, 1.3}, {4, 3.1}, {4, 4.1}, {3.3, 5.9}, {1.6, 7.1}},
                  {kSteelDark, kViolet, kYellow, kViolet, kViolet}, 12);
    // The tilt of 68 degrees lays the portholes on the upper band of the hull, which leans in by
    // 0.7 over a height of 1.8.
    m.Around(6, [&] { m.Disc({{0, 4.65, 3.6}, {68, 0, 0}}, 0.65, kTeal, 6); });
    m.MirrorX([&] { m.Pipe(Rounded({{3, 4.6, 0}, {6.4, 4.6, 0}, {6.4, 3, 0}}, 1, 2), 0.95, kEnamel); });
}

void SiphonPipes(MeshBuilder& m) {
    m.MirrorX([&] {
        m.BandedLathe({6.4, -7.6, 0}, {{1.3, 0}, {1.3, 2.4}, {0.7, 3.2}, {0.7, 4.4}, {0.7, 5.6}, {0.7, 7.6}},
                      {kOrange, kOrange, kSilver, kOrange, kSilver}, 8);
    });
}

void Turbine(MeshBuilder& m) {
    // The blades reach from 3.85 to 5.35, so their roots meet the hull, whose radius is 4 at the
    // turbine's height.
    m.Around(8, [&] { m.Box({{0, 0, 4.6}, {0, 0, 35}}, {1.5, 0.25, 1.5}, kEnamel, 0); });
}

} // namespace

SuperRig AddDrillCrab(Object& parent) {
    AddMesh(parent, "legs", SharedMesh<CrabLegs>());
    Object& body = AddMesh(parent, "body", SharedMesh<CrabBody>());
    SuperRig rig{.tool = body.AddChild("tool", {0, 8, 3.6}), .turret = {0, 8.2, -2.2}, .gush = {0, 1, 3.6}};
    Object& auger = AddMesh(*rig.tool, "auger", SharedMesh<Auger>());
    rig.motions.Spin(auger, kUp, -720);
    rig.motions.Stroke(auger, {0, -1.4, 0}, 0, 2);
    // The auger hangs from the body, so this stroke adds to its own: 1.4 and 0.5 make 1.9 in all.
    // Both take the same timing values to keep in step. The legs are a separate child of the
    // parent and stay put.
    rig.motions.Stroke(body, {0, -0.5, 0}, 0, 2);
    return rig;
}

SuperRig AddWheelDigger(Object& parent) {
    // It stands corner to corner, since a storage may lie on any side of the plot.
    const Place stand{{0.6, 0, 0.3}, {0, -30, 0}, Vec3{1.1f}};
    // The tool inherits the stand from the crawler, but the turret and gush do not and must be
    // converted. The 1 in the Vec4 lets the stand's offset count. A height of 7.6 becomes 8.36.
    const auto onPlot = [&](Vec3 point) { return Vec3(stand.Matrix() * Vec4(point, 1)); };
    Object& crawler = AddMesh(parent, "crawler", SharedMesh<Crawler>(), stand);
    SuperRig rig{.tool = crawler.AddChild("tool", {3.6, 5.2, 0}),
                 .turret = onPlot({-3.2, 7.6, -0.4}),
                 .gush = onPlot({3.6, 1, 0})};
    rig.motions.Spin(AddMesh(*rig.tool, "wheel", SharedMesh<BucketWheel>()), kForward, -270);
    return rig;
}

SuperRig AddSiphon(Object& parent) {
    AddMesh(parent, "hull", SharedMesh<SiphonHull>());
    SuperRig rig{.tool = parent.AddChild("tool", {0, 3.6, 0}), .turret = {0, 7.2, 0}, .gush = {0, 6.5, 1.5}};
    // The pipes end 3.6 up and the sleeves on the hull open at 3, so only 0.6 is covered at rest.
    // The stroke therefore goes up; the same stroke downwards would pull them out.
    rig.motions.Stroke(AddMesh(*rig.tool, "pipes", SharedMesh<SiphonPipes>()), kUp * 0.9f, 0, 2);
    rig.motions.Spin(AddMesh(parent, "turbine", SharedMesh<Turbine>(), {0, 3.1, 0}), kUp, 270);
    return rig;
}

Object& AddCrater(Object& parent, const SuperRig& rig) {
    return AddMesh(parent, "crater", SharedMesh<Crater>(), {rig.gush.x, 0, rig.gush.z});
}

Object& AddBarrelCannon(Object& parent) {
    return AddMesh(parent, "cannon", SharedMesh<Cannon>());
}

} // namespace tarnvale::Models
