/*
 * Builds a pump jack whose meshes and motion take their joints from one Linkage, so that they
 * agree. StyleOf picks the look, AddPumpJack places the parts, and a single motion goes from the
 * crank's angle to the pin, from the pin to the tail's joint, and from the joint to the beam's
 * tilt. The rod clamps follow the beam and have to be registered after it. The turning parts have
 * their mesh origin at the point about which they turn: pivot, crank axle or pin.
 */
#include "scenes/models/machines/Rig.h"
#include "scenes/models/machines/RigParts.h"

#include <array>
#include <cmath>

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr float kRow = -2;
constexpr Color kNavy = Color::Hex(0x46557A);

/// The crank turns, the pitman arm pulls the beam's tail, and the head lifts the rod. Points are (z, y) in
/// the jack's side view, with the head towards +Z.
struct Linkage {
    Vec2 pivot;
    /// From the pivot back to the pitman's joint, and forward to the face of the head.
    float tail;
    float reach;
    Vec2 crank;
    float crankRadius;
    /// How far to each side the pitman arms are.
    float spread;

    // With this length the beam would be level if the pin were at the crank's centre, so it rocks
    // about evenly to both sides of level. For kDonkey the joint is then at {-3.4, 6.6}, straight
    // above the crank at {-3.4, 2.5}, which gives 4.1.
    float PitmanLength() const { return glm::distance(crank, pivot - Vec2{tail, 0}); }

    /// Where the tail is: a tail's length from the pivot, and a pitman's from the crank pin.
    Vec2 Joint(Vec2 pin) const {
        const float apart = glm::distance(pin, pivot);
        const Vec2 towards = (pin - pivot) / apart;
        const float pitman = PitmanLength();
        // The joint is where two circles meet, one of radius `tail` about the pivot and one of
        // radius `pitman` about the pin; `along` is the distance from the pivot to their common
        // chord. With kDonkey's pin at the bottom, {-3.4, 1.35}, `apart` is 6.31 and `along` 2.79.
        const float along = (tail * tail - pitman * pitman + apart * apart) / (2 * apart);
        // Of the two meeting points this is the one behind the pivot. The circles have to meet all
        // the way round, or the root of a negative number turns the pose into NaN. kDonkey's pin
        // stays between 4.24 and 6.54 from the pivot, within the limits of 4.1 - 3.5 and 4.1 +
        // 3.5.
        return pivot + towards * along + Vec2{towards.y, -towards.x} * std::sqrt(tail * tail - along * along);
    }
};

constexpr Linkage kDonkey{{0.1, 6.6}, 3.5, 4.7, {-3.4, 2.5}, 1.15, 1.45};
constexpr Linkage kBow{{0.1, 7.2}, 3.5, 4.7, {-3.4, 2.7}, 1.2, 1.5};
constexpr Linkage kTwin{{0, 7.4}, 2.3, 5, {-2.3, 2}, 0.75, 1.45};

Vec3 InSideView(Vec2 point) {
    return {0, point.y, point.x};
}

/// Points a part's +Z along a direction of the side view.
Quat Along(Vec2 direction) {
    return glm::angleAxis(-std::atan2(direction.y, direction.x), kAxle);
}

/// Its face is an arc about the pivot, so the cable always hangs straight over the well.
void HorseHead(MeshBuilder& m, float reach, Color color, Color face) {
    Outline side{{reach - 1.9f, 0.9}, {reach - 1.9f, -0.5}};
    Outline rim;
    // The arc has to cover the beam's swing, or the cable would leave the face. kDonkey tips about
    // 0.34 radians each way, which is within these ends.
    for (const float angle : {-0.48f, -0.24f, 0.f, 0.2f, 0.38f}) {
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        side.push_back(direction * (reach - 0.15f));
        // Inner points go to the front of the list and outer ones to the back, so it becomes one
        // closed loop: down the inner edge, then up the outer.
        rim.insert(rim.begin(), direction * (reach - 0.3f));
        rim.push_back(direction * reach);
    }
    m.Extrude({0, 0, 0}, side, 1.5, color, 0.15);
    m.Extrude({0, 0, 0}, rim, 0.7, face);
}

void Well(MeshBuilder& m, const Linkage& linkage, Color color) {
    // The head's face is `reach` from the pivot at any tilt, so the well stays beneath it, for
    // kDonkey at 0.1 + 4.7 = 4.8.
    const float z = linkage.pivot.x + linkage.reach;
    m.At({0, 0, z}, [&] { WellHead(m, color); });
    m.Rod({0, 1.5, z}, {0, linkage.pivot.y, z}, 0.13, kOil, 4);
}

/// The pins on which the beam rocks and the pitman arms hang.
void Bearings(MeshBuilder& m, const Linkage& linkage, Color color) {
    m.Wheel({0, 0, 0}, 0.55, 1.9, color, 8);
    m.Wheel({0, 0, -linkage.tail}, 0.3, 2 * linkage.spread + 0.5f, kSteelDark, 6);
}

void Pitman(MeshBuilder& m, float length, float spread) {
    m.MirrorX([&] {
        // The arm starts at the crank pin and runs along +Z to the joint; the motion supplies both
        // place and direction.
        m.Plank({spread, 0, 0}, {spread, 0, length}, {0.26, 0.42}, kEnamel);
        m.Wheel({spread, 0, 0}, 0.36, 0.5, kSteelDark, 6);
    });
}

void RodClamp(MeshBuilder& m) {
    m.Box({0, 0, 0}, {1, 0.4, 0.8}, kEnamel, 0);
}

void DonkeyFrame(MeshBuilder& m) {
    m.Block({0, 0, -0.8}, {3.4, 0.4, 8.6}, kSteel.Lighter(0.2));
    m.MirrorX([&] {
        m.Beam({1.3, 0.3, 2}, {0.65, 6.4, 0.2}, 0.62, kNavy);
        m.Beam({1.3, 0.3, -1.3}, {0.65, 6.4, 0}, 0.62, kNavy);
        m.Beam({1.03, 2.9, -0.8}, {1.03, 2.9, 1.3}, 0.45, kNavy);
    });
    m.Taper({0, 0.4, -3.4}, {1.4, 2.4}, {1.3, 1.3}, 2.7, kNavy);
    Well(m, kDonkey, kYellow);
}

void DonkeyBeam(MeshBuilder& m) {
    m.Box({0, 0.2, -0.3}, {1, 1.1, 7.2}, kRed);
    HorseHead(m, kDonkey.reach, kRed, kSteelDark);
    m.Box({0, 0.2, 2.5}, {1.2, 1.3, 0.6}, kYellow, 0);
    Bearings(m, kDonkey, kYellow);
}

void DonkeyCrank(MeshBuilder& m) {
    const Outline weight{{-0.5, 0.45},  {1, 0.45},  {1, 1.35},  {1.65, 0.95}, {1.95, 0},
                         {1.65, -0.95}, {1, -1.35}, {1, -0.45}, {-0.5, -0.45}};
    m.MirrorX([&] { m.Extrude({1, 0, 0}, weight, 0.5, kYellow); });
    m.Wheel({0, 0, 0}, 0.3, 2.6, kSteelDark, 6);
}

void BowFrame(MeshBuilder& m) {
    m.Block({0, 0, -0.8}, {3.5, 0.4, 9}, kSteelDark);
    const Outline arch{{-1.1, 0.4}, {-0.3, 0.4}, {0.35, 3.8}, {1.4, 0.4}, {2.4, 0.4}, {0.7, 7}, {-0.5, 7}};
    m.Extrude({0, 0, 0}, arch, 1.7, kEnamel);
    m.Taper({0, 0.4, -3.4}, {1.4, 3}, {1.3, 1.2}, 2.8, kSteelDark);
    Well(m, kBow, kSpeed);
}

void BowBeam(MeshBuilder& m) {
    const Outline bow{{-4, -0.5},  {-2.2, 0},  {0, -0.3},   {1.6, 0.1},  {3.1, -0.3},
                      {3.1, 0.85}, {1.4, 1.5}, {-0.6, 1.6}, {-2.5, 1.2}, {-4, 0.4}};
    m.Extrude({0, 0, 0}, bow, 1.2, kSpeed, 0.15);
    m.Box({0, 0.3, -4.1}, {1.9, 1.7, 1.3}, kSteelDark);
    HorseHead(m, kBow.reach, kYellow, kOrange);
    Bearings(m, kBow, kYellow);
}

void BowFlywheel(MeshBuilder& m) {
    m.MirrorX([&] {
        m.Wheel({1, 0, 0}, 2.1, 0.45, kYellow, 12);
        // The crank's +Z is turned towards the pin, so this weight at -Z lies opposite it.
        m.Extrude({1.05, 0, 0}, {{-0.5, 1.75}, {-1.3, 1.3}, {-1.85, 0}, {-1.3, -1.3}, {-0.5, -1.75}}, 0.55,
                  kSteelDark);
    });
    m.Wheel({0, 0, 0}, 0.35, 2.65, kEnamel, 6);
}

void TwinFrame(MeshBuilder& m) {
    m.Prism({0, 0, 0}, Chamfered({4.2, 7.6}, 1), 0.5, kSteelDark);
    m.BandedLathe({0, 0.5, 0}, {{1.7, 0}, {1.15, 1.4}, {1.05, 2}, {0.9, 3.4}, {0.85, 4}, {0.7, 6.6}},
                  {kEnamel, kTeal, kEnamel, kTeal, kEnamel}, 8);
    m.Taper({0, 0.5, -2.3}, {1.5, 1.8}, {1.3, 1}, 1.9, kSilver);
    // The mirrored well lands under the back head only because kTwin's pivot is at z 0.
    m.MirrorZ([&] { Well(m, kTwin, kTeal); });
}

void TwinBeam(MeshBuilder& m) {
    m.MirrorZ([&] {
        m.Extrude({0, 0, 0}, {{0, -0.7}, {3.3, -0.35}, {3.3, 0.7}, {0, 0.6}}, 1.1, kEnamel);
        m.Plank({0, 0.62, 1}, {0, 0.7, 3.1}, {0.55, 0.12}, kTeal);
        HorseHead(m, kTwin.reach, kViolet, kTeal);
    });
    m.Wheel({0, 0, 0}, 1.3, 1.6, kSilver, 10);
    m.Rod({0, 1, 0}, {0, 2.3, 0}, 0.14, kSteelDark, 4);
    m.Sphere({0, 2.5, 0}, 0.45, kViolet, 6);
    Bearings(m, kTwin, kTeal);
}

void TwinCrank(MeshBuilder& m) {
    // Set 0.15 off the axle, so that the turning shows on a round wheel.
    m.MirrorX([&] { m.Wheel({1, 0, 0.15}, 1.2, 0.45, kViolet, 8); });
}

struct JackStyle {
    Linkage linkage;
    MeshPtr slab, frame, beam, crank;
    Color trim;
    /// 1 for a head at the front, -1 for one at the back.
    std::vector<float> heads = {1};
};

JackStyle StyleOf(int style) {
    // The whole table is put together on each call and one entry copied out; at() throws for a
    // style outside it. The first two entries leave `heads` at its default.
    const std::array<JackStyle, kRigStyles> styles{{
        {kDonkey, SharedMesh<Slab>(kConcrete.Lighter(0.35), kConcrete.Darker(0.12)),
         SharedMesh<DonkeyFrame>(), SharedMesh<DonkeyBeam>(), SharedMesh<DonkeyCrank>(), kRed},
        {kBow, SharedMesh<Slab>(kSteel.Lighter(0.3), kYellow), SharedMesh<BowFrame>(), SharedMesh<BowBeam>(),
         SharedMesh<BowFlywheel>(), kSpeed},
        {kTwin,
         SharedMesh<Slab>(kSteel, kTeal),
         SharedMesh<TwinFrame>(),
         SharedMesh<TwinBeam>(),
         SharedMesh<TwinCrank>(),
         kViolet,
         {1, -1}},
    }};
    return styles.at(style);
}

} // namespace

Rig AddPumpJack(Object& parent, int style) {
    const JackStyle look = StyleOf(style);
    const Linkage linkage = look.linkage;
    const float wellAt = linkage.pivot.x + linkage.reach;
    // The jack stands side on, so z in its side view becomes x here: kDonkey's well is at x 4.8, z
    // -2.
    Rig rig{.floor = kSlabHeight, .well = {wellAt, kRow}, .gush = {wellAt, 2, kRow}, .trim = look.trim};

    AddFixedPart(parent, "slab", look.slab);
    Object& jack = AddFixedPart(parent, "jack", look.frame, {{0, kSlabHeight, kRow}, kSideOn});
    Object& beam = AddMesh(jack, "beam", look.beam, InSideView(linkage.pivot));
    Object& crank = AddMesh(jack, "crank", look.crank, InSideView(linkage.crank));
    Object& pitman = AddMesh(jack, "pitman", SharedMesh<Pitman>(linkage.PitmanLength(), linkage.spread));
    rig.motions.Add([linkage, &beam, &crank, &pitman](float time) {
        // At time 0 the pin is at its lowest, so the tail is down and the head up; half a cycle
        // later it is the other way round.
        const Vec2 arm{std::sin(2 * kPi * time), -std::cos(2 * kPi * time)};
        const Vec2 pin = linkage.crank + arm * linkage.crankRadius;
        const Vec2 joint = linkage.Joint(pin);
        crank.SetLocalRotation(Along(arm));
        pitman.SetLocalPosition(InSideView(pin)).SetLocalRotation(Along(joint - pin));
        beam.SetLocalRotation(Along(linkage.pivot - joint));
    });

    for (const float side : look.heads) {
        Object& clamp = AddMesh(jack, "clamp", SharedMesh<RodClamp>());
        // This reads the rotation that the motion above has just set. Motions run in the order in
        // which they were added, so if registered earlier the clamp would lag a call behind.
        rig.motions.Add([linkage, side, &beam, &clamp](float) {
            // The sine of the tilt times the reach, with the opposite sign for a back head. For
            // kDonkey at time 0 it is 0.33 * 4.7, about 1.55, which puts the clamp at 6.6 - 3.1 +
            // 1.55 = 5.05.
            const float lift = side * linkage.reach * (beam.LocalRotation() * kForward).y;
            clamp.SetLocalPosition(
                {0, linkage.pivot.y - 3.1f + lift, linkage.pivot.x + side * linkage.reach});
        });
        rig.tips.push_back(beam.AddChild("tip", {0, 1.6, side * linkage.reach}));
    }
    rig.tips.push_back(crank.AddChild("tip", {-1.6, 0, 1.8}));
    return rig;
}

} // namespace tarnvale::Models
