/*
 * Builds small figures in two ways: as a tree of objects that an animator swings, or as one still
 * mesh, seated. AddPerson hangs arms and legs on a body, keeps their pointers in a Figure, and
 * gives the animator looping states that call Figure::Pose with the time. Driver and Rider share
 * UpperBody with it but draw bent limbs as beams, since nothing moves them.
 */
#include "scenes/models/people/Person.h"

#include "scenes/Palette.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/kit/Poses.h"

#include <array>
#include <cmath>

namespace tarnvale::Models {
namespace {

using namespace Palette;

constexpr float kWaist = 0.85f;
/// From the waist.
constexpr Vec3 kShoulder{0.62, 0.85, 0};
constexpr Vec3 kHip{0.25, 0, 0};
constexpr float kBrow = 1.68f;

void Hat(MeshBuilder& m, const Outfit& outfit) {
    const Color color = outfit.hatColor;
    switch (outfit.hat) {
    case Outfit::Hat::HardHat:
        return m.Lathe({0, 0, 0.06}, {{0.8, 0}, {0.6, 0.12}, {0.36, 0.56}}, color, 6);
    case Outfit::Hat::Helmet:
        return m.Lathe({0, -0.1, 0}, {{0.68, 0}, {0.62, 0.36}, {0.3, 0.64}}, color, 6);
    case Outfit::Hat::SunHat:
        return m.Cone({}, 1.05, 0.6, color, 8);
    case Outfit::Hat::TopHat:
        return m.BandedLathe({}, {{0.88, 0}, {0.5, 0.1}, {0.52, 0.35}, {0.6, 1}}, {color, kRed, color}, 8);
    }
}

// The waist is at the origin. The torso fills 0 to 0.95 and the head 0.95 to 1.71, so a hat set at
// 1.68 sinks a little over the crown.
void UpperBody(MeshBuilder& m, Outfit outfit) {
    m.Taper({0, 0, 0}, {1.05, 0.72}, {0.92, 0.6}, 0.95, outfit.shirt);
    m.Block({0, 0.95, 0}, {0.86, 0.76, 0.8}, outfit.skin, 0);
    m.MirrorX([&] { m.Panel({0.2, 1.36, 0.42}, {0.13, 0.2}, kInk); });
    // Pushed back, or no face would show from above.
    m.At({{0, kBrow, -0.08}, {-16, 0, 0}}, [&] { Hat(m, outfit); });
}

/// Limbs hang from their origin.
void Arm(MeshBuilder& m, Outfit outfit) {
    m.Block({0, -0.6, 0}, {0.3, 0.68, 0.34}, outfit.shirt, 0);
    m.Cone({{0, -0.6, 0}, {180, 0, 0}}, 0.2, 0.36, outfit.skin, 4);
}

void Leg(MeshBuilder& m, Color trousers) {
    // The foot is longer than the hip, 0.62 against 0.44, and set 0.08 forward; the shift of -0.08
    // brings the top back over the joint. The extra 0.1 of height runs up into the torso and
    // covers the joint as the leg swings.
    m.Taper({0, -kWaist, 0.08}, {0.42, 0.62}, {0.42, 0.44}, kWaist + 0.1f, trousers, {0, -0.08});
}

/// The parts that a pose moves. The right limb of each pair comes first.
struct Figure {
    Object* body;
    std::array<Object*, 2> arms;
    std::array<Object*, 2> legs;

    /// `stride` swings the limbs, and `raised` lifts the right arm sideways, both in degrees.
    void Pose(float hop, float turn, float stride, float raised) const {
        body->SetLocalPosition(kUp * (kWaist + hop)).SetLocalRotation(Euler({0, turn, 0}));
        // Each arm swings with the leg of the other side: arms[0] and legs[1] both take +stride. A
        // raise of 125 turns the right arm to -133.
        arms[0]->SetLocalRotation(Euler({stride, 0, -8 - raised}));
        arms[1]->SetLocalRotation(Euler({-stride, 0, 8}));
        legs[0]->SetLocalRotation(Euler({-stride, 0, 0}));
        legs[1]->SetLocalRotation(Euler({stride, 0, 0}));
    }
};

} // namespace

Animator& AddPerson(Object& feet, const Outfit& outfit) {
    Object& body = AddMesh(feet, "body", SharedMesh<UpperBody>(outfit), kUp * kWaist);
    const auto pair = [&](const char* name, const MeshPtr& mesh, Vec3 joint) {
        // Negating x puts the first limb on the right, which is -X for a figure that faces +Z.
        return std::array{&AddMesh(body, name, mesh, joint * Vec3{-1, 1, 1}),
                          &AddMesh(body, name, mesh, joint)};
    };
    const Figure figure{&body, pair("arm", SharedMesh<Arm>(outfit), kShoulder),
                        pair("leg", SharedMesh<Leg>(outfit.trousers), kHip)};
    // The lambdas copy the figure because they run after this call has returned. The copy holds
    // bare pointers, so body and limbs must live as long as the animator.
    const auto idle = [figure](float t) { figure.Pose(0, 14 * Wobble(t), 0, 0); };
    const auto walk = [figure](float t) { figure.Pose(0.14f * std::abs(Wobble(t)), 0, 38 * Wobble(t), 0); };
    const auto wave = [figure](float t) { figure.Pose(0.06f * (1 + Wobble(t)), 0, 0, 125 + 25 * Wobble(t)); };
    return feet.Add<Animator>()
        .AddState(Looping(PersonState::kIdle, 3, idle))
        .AddState(Looping(PersonState::kWalk, 0.7f, walk))
        .AddState(Looping(PersonState::kWave, 0.6f, wave));
}

void Driver(MeshBuilder& m, Outfit outfit) {
    UpperBody(m, outfit);
    m.MirrorX([&] { m.Beam(kShoulder - Vec3{0.05, 0.1, 0}, {0.6, 0.45, 0.95}, 0.3, outfit.shirt); });
}

void Rider(MeshBuilder& m, Outfit outfit) {
    Driver(m, outfit);
    m.MirrorX([&] { m.Beam({0.4, 0.15, 0}, {0.6, -0.7, 0.55}, 0.42, outfit.trousers); });
}

} // namespace tarnvale::Models
