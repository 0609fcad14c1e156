/*
 * Builds one of three sea platforms and returns its Rig. Each builder first calls AddDrilling,
 * which makes the rig with its tower, hoisting block and first tip, then adds a fixed deck and one
 * moving piece of its own: a radar, a crane or a flame. Deck meshes are built in the parent's
 * frame and include kDeck in their heights, while the tower and the moving pieces are built about
 * their own origins and placed by their objects.
 */
#include "scenes/models/machines/Rig.h"
#include "scenes/models/machines/RigParts.h"

#include <array>

namespace tarnvale::Models {

using namespace Palette;

namespace {

/// The working deck stands this far above the storage's jetty, so that the legs show.
constexpr float kDeck = 2.2f;
constexpr float kTowerHeight = 7;

void Deck(MeshBuilder& m, const Outline& plan, float thickness, Color sides, Color top) {
    // The prism stops 0.04 under kDeck so that it does not share a plane with the top patch. The
    // patch is 0.93 of the plan, which leaves a rim in the colour of the sides.
    m.Prism({0, kDeck - thickness, 0}, plan, thickness - 0.04f, sides);
    m.Patch({{0, kDeck, 0}, {0, 0, 0}, {0.93, 1, 0.93}}, plan, top);
}

void Tower(MeshBuilder& m, Color legs, Color crown) {
    m.Truss({0, 0, 0}, 3.8, 1.3, kTowerHeight, 3, 0.48, legs, legs);
    m.Block({0, kTowerHeight, 0}, {2, 0.8, 2}, crown);
    m.Rod({0, 0, 0}, {0, kTowerHeight, 0}, 0.1, kOil, 4);
    m.Cylinder({0, 0, 0}, 1.1, 0.4, kSteelDark, 8);
}

/// Every platform drills through a tower at `well`.
Rig AddDrilling(Object& parent, Vec2 well, Color legs, Color trim) {
    const Vec3 foot{well.x, kDeck, well.y};
    // The gush starts on top of the crown, 7 + 0.8 above the deck, at y 10.
    Rig rig{.floor = kDeck, .well = well, .gush = foot + kUp * (kTowerHeight + 0.8f), .trim = trim};
    Object& tower = AddFixedPart(parent, "tower", SharedMesh<Tower>(legs, kYellow), foot);
    Object& block = AddMesh(tower, "block", SharedMesh<TravellingBlock>(9.f, kYellow), {0, 3.6, 0});
    rig.motions.Stroke(block, {0, -3, 0});
    rig.tips.push_back(block.AddChild("tip", kUp));
    return rig;
}

void PileDeck(MeshBuilder& m) {
    Deck(m, Chamfered({11.6, 11.6}, 0.5), 0.8, kYellow, kSteel.Lighter(0.25));
    m.MirrorX([&] {
        m.MirrorZ([&] { SeaLeg(m, {4.7, 5}, 0.7, kDeck - 0.8f, kOrange); });
        // Mirrored, this brace meets its twin in the middle of the front, just inside the deck,
        // whose underside is at 1.4. The next one runs along the side to the back.
        m.Beam({4.7, -2.2, 5}, {0, 1.5, 5}, 0.4, kOrange);
        m.Beam({4.7, -2.2, 5}, {4.7, 1.5, -5}, 0.4, kOrange);
    });
    m.At({-3, kDeck, -2.8}, [&] {
        Cabin(m, {4, 2.6, 4}, kCard, kRed);
        m.Rod({0, 2.9, 0}, {0, 4.2, 0}, 0.2, kSteelDark, 4);
    });
}

void Radar(MeshBuilder& m) {
    m.Box({0, 0, 0}, {3, 0.7, 0.4}, kEnamel, 0);
    m.Box({0, 0, 0}, {0.7, 0.8, 0.7}, kSteelDark, 0);
}

Rig AddPilePlatform(Object& parent) {
    Rig rig = AddDrilling(parent, {2.7, -2.4}, kRed, kOrange);
    AddFixedPart(parent, "deck", SharedMesh<PileDeck>());
    // The radar's hub reaches from kDeck + 4 to kDeck + 4.8 and so encloses the top of PileDeck's
    // mast at kDeck + 4.2. If one moves, the other has to follow.
    Object& radar = AddMesh(parent, "radar", SharedMesh<Radar>(), {-3, kDeck + 4.4f, -2.8});
    rig.motions.Spin(radar, kUp, 360);
    rig.tips.push_back(radar.AddChild("tip", {1.5, 0, 0}));
    return rig;
}

void JackUpLeg(MeshBuilder& m, Vec2 at) {
    SeaLeg(m, at, 0.6, kDeck + 5, kSteelDark);
    m.Block({at.x, kDeck - 1.2f, at.y}, {1.9, 2, 1.9}, kYellow, 0);
    // The sleeve is 0.1 wider than the leg in radius and reaches 0.2 past its end at kDeck + 5.
    m.BandedLathe({at.x, kDeck + 3.4f, at.y}, {{0.7, 0}, {0.7, 0.9}, {0.7, 1.8}}, {kEnamel, kRed}, 6);
}

void JackUpHull(MeshBuilder& m) {
    const Outline plan{{-6, 5.8}, {6, 5.8}, {6.6, -1.5}, {3.5, -6}, {-3.5, -6}, {-6.6, -1.5}};
    Deck(m, plan, 2, kRed, kConcrete);
    for (const float x : {-4.5f, -2.7f, -0.9f, 0.9f, 2.7f, 4.5f})
        m.Disc({{x, kDeck - 0.9f, 5.84}, {90, 0, 0}}, 0.42, kEnamel, 6);
    m.MirrorX([&] {
        JackUpLeg(m, {6.3, 0.8});
        SeaLeg(m, {4.8, 4.9}, 0.6, kDeck - 2, kSteelDark);
    });
    JackUpLeg(m, {0.6, -5.9});
    m.Cylinder({2.8, kDeck, -1.8}, 0.9, 1.3, kSteelDark, 8);
}

void Crane(MeshBuilder& m) {
    Cabin(m, {2.2, 1.7, 2.2}, kYellow, kOrange);
    m.Plank({0.6, 1.2, 0}, {4, 6, 0}, {0.7, 0.6}, kYellow);
    m.Rod({-0.8, 2, 0}, {4, 6.2, 0}, 0.08, kOil, 3);
    m.Rod({4, 6, 0}, {4, 3.8, 0}, 0.08, kOil, 3);
    m.Block({4, 2.7, 0}, {1.2, 1.1, 1.2}, kSpeed, 0);
}

Rig AddJackUpPlatform(Object& parent) {
    Rig rig = AddDrilling(parent, {-2.3, -2.2}, kEnamel, kRed);
    AddFixedPart(parent, "hull", SharedMesh<JackUpHull>());
    // The crane stands on the hull's cylinder, which ends at kDeck + 1.3. From a rest yaw of 40 it
    // swings 28 each way, between 12 and 68.
    Object& crane = AddMesh(parent, "crane", SharedMesh<Crane>(), {{2.8, kDeck + 1.3f, -1.8}, {0, 40, 0}});
    rig.motions.Sway(crane, kUp, 28);
    rig.tips.push_back(crane.AddChild("tip", {4, 6, 0}));
    return rig;
}

void Helipad(MeshBuilder& m) {
    m.Cylinder({0, 0, 0}, 2.7, 0.35, kEnamel, 10);
    m.Disc({0, 0.39, 0}, 2.3, kViolet, 10);
    m.MirrorX([&] { m.Block({0.7, 0.39, 0}, {0.45, 0.06, 2.4}, kEnamel, 0); });
    m.Block({0, 0.39, 0}, {1, 0.06, 0.45}, kEnamel, 0);
}

// Shared by the boom's end and the flame, so that they stay together.
constexpr Vec3 kFlareTip{6.6, kDeck + 5.4f, -3.8};

void FloatingDeck(MeshBuilder& m) {
    Deck(m, Chamfered({12.4, 12}, 1.4), 1.1, kTeal, kSilver);
    m.MirrorX([&] {
        m.Box({5, SeaBelowDeck(), 0}, {2.8, 1.7, 14}, kOrange, 0.6);
        m.Patch({5, SeaBelowDeck() + 0.12f, 0}, Chamfered({3.8, 15}, 1), kFoam);
        // The height is measured from the sea, so that the column's top lands at kDeck - 1, which
        // is 0.1 inside the deck.
        m.MirrorZ([&] { m.Cylinder({5, SeaBelowDeck(), 4.6}, 1, kDeck - 1 - SeaBelowDeck(), kEnamel, 8); });
    });
    m.At({-3.4, kDeck, -2.2}, [&] { Cabin(m, {3.8, 2.7, 4.4}, kEnamel, kSteel); });
    m.At({-4, kDeck + 3.05f, -3.4}, [&] { Helipad(m); });
    m.Dome({4.6, kDeck, -0.4}, 1.1, kViolet, 8);
    m.Rod({4.6, kDeck, -3.8}, kFlareTip, 0.32, kSteelDark);
}

void Flame(MeshBuilder& m) {
    m.BandedLathe({0, 0, 0}, {{0.3, 0}, {0.8, 0.7}, {0.5, 1.5}, {0, 2.6}}, {kYellow, kYellow, kOrange}, 6);
}

Rig AddFloatingPlatform(Object& parent) {
    Rig rig = AddDrilling(parent, {1.3, -2.4}, kTeal, kViolet);
    AddFixedPart(parent, "deck", SharedMesh<FloatingDeck>());
    Object& flame = AddGlowing(parent, "flame", SharedMesh<Flame>(), kFlareTip);
    rig.motions.Add([&flame](float time) {
        const float flicker = 0.2f * Wobble(time, 5);
        // At a flicker of 0.2 the flame is 1.2 times as high and 0.9 times as wide. Its origin is
        // its base, so it stays on the boom.
        flame.SetLocalScale({1 - flicker / 2, 1 + flicker, 1 - flicker / 2});
    });
    return rig;
}

} // namespace

Rig AddPlatform(Object& parent, int style) {
    // A style outside 0 to 2 makes at() throw before anything is built.
    return std::array{AddPilePlatform, AddJackUpPlatform, AddFloatingPlatform}.at(style)(parent);
}

} // namespace tarnvale::Models
