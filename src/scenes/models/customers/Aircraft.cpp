/*
 * Builds the flying customers, a plane and a rocket, and the tower that a rocket launches from.
 * The first half shapes the meshes; the public functions hang them on a scene object, add loops
 * for the moving parts and return a Vehicle with its size and exhaust, and for the plane its
 * barrel slots. Moving parts have meshes of their own, modelled about the point they turn or
 * stretch from. The launch tower returns an Animator instead, whose states swing the service arms.
 */
#include "engine/graphics/ParticleSystem.h"
#include "production/customers/NewVehicleScript.h"
#include "scenes/Palette.h"
#include "scenes/models/customers/VehicleParts.h"
#include "scenes/models/customers/Vehicles.h"
#include "scenes/models/people/Person.h"

namespace tarnvale::Models {
namespace {

using namespace Palette;

constexpr float kPlaneAxis = 2.3f;
constexpr float kNozzleHeight = 1;
constexpr float kTowerDistance = 6.2f;

void PlaneBody(MeshBuilder& m, Color paint) {
    // The profile is turned to lie along +Z, so its second numbers are places along the plane: the
    // tail at -5.2 and the nose at 4.2, where the propeller is hung. Six points make five bands,
    // one for each colour.
    m.BandedLathe({{0, kPlaneAxis, 0}, {90, 0, 0}},
                  {{0.3, -5.2}, {0.85, -2.8}, {1.05, -1.9}, {1.3, 0.6}, {1.3, 3}, {1.05, 4.2}},
                  {kCard, paint, kCard, kCard, paint}, 8);
    m.MirrorX([&] {
        m.Prism({0, 1.7, 0}, {{0, -0.4}, {4.2, 0.2}, {4.2, 2.3}, {0, 2.6}}, 0.35, paint);
        // The white tip shares the edge from (4.2, 0.2) to (4.2, 2.3) with the wing, so both must
        // change together or a gap opens.
        m.Prism({0, 1.7, 0}, {{4.2, 0.2}, {5.2, 0.6}, {5.4, 1.6}, {4.2, 2.3}}, 0.35, kCard);
        m.Prism({0, 2.3, 0}, {{0, -5}, {2.3, -5.1}, {2.3, -4.2}, {0, -3.3}}, 0.22, paint);
        m.Beam({1.2, 1.7, 2}, {1.6, 0.6, 2.2}, 0.25, kSteelDark);
        m.Wheel({1.7, 0.6, 2.2}, 0.6, 0.5, kTyre, 6);
    });
    m.Extrude({}, {{-5.1, 2.4}, {-3, 2.8}, {-4.5, 5}, {-5.4, 5}}, 0.3, paint);
    m.Beam({0, 2, -4}, {0, 0.4, -4.4}, 0.2, kSteelDark);
    m.Wheel({0, 0.35, -4.4}, 0.35, 0.3, kTyre, 5);
    m.Plank({0, 3.4, 2.1}, {0, 4.2, 1.6}, {1.3, 0.12}, kWindow);
    m.At({0, 2.7, 0.6}, [&] { Driver(m, {Outfit::Hat::Helmet, kWood, kWood, kWood}); });
}

/// It turns about Z.
void Propeller(MeshBuilder& m) {
    m.Cone({{0, 0, 0}, {90, 0, 0}}, 0.5, 0.9, kYellow, 6);
    m.Box({0, 0, 0.2}, {4, 0.45, 0.12}, kTyre, 0);
}

void RocketBody(MeshBuilder& m, Color paint) {
    // The nozzle ends at 1 + 1.2 = 2.2, where the hull's profile starts. That 2.2 is written out,
    // so it has to follow any change to kNozzleHeight.
    m.Frustum({0, kNozzleHeight, 0}, 1.3, 0.8, 1.2, kSteelDark, 8);
    m.BandedLathe({0, 2.2, 0},
                  {{1.4, 0}, {1.9, 1.6}, {2.1, 4}, {2.05, 6.4}, {1.7, 8.6}, {1, 10.4}, {0, 11.8}},
                  {paint, kCard, kCard, kCard, paint, paint}, 10);
    // The extra 45 degrees put the fins on the diagonals, clear of the portholes that face along
    // X.
    m.At({{0, 0, 0}, {0, 45, 0}}, [&] {
        m.Around(4, [&] {
            m.Extrude({}, {{1.4, 2.6}, {2.5, 0.8}, {3.3, 0.8}, {3.3, 3.4}, {1.9, 6}}, 0.4, paint);
            m.At({{0, 0.45, 2.9}, {0, 45, 0}}, [&] { m.Wheel({}, 0.45, 0.6, kTyre, 5); });
        });
    });
    m.MirrorX([&] {
        m.Wheel({1.9, 7.6, 0}, 0.95, 0.5, kSteelDark, 8);
        m.Disc({{2.18, 7.6, 0}, {0, 0, -90}}, 0.68, kWindow, 8);
    });
}

/// It hangs from its origin.
void Flame(MeshBuilder& m) {
    // Turned by 180 degrees, the profile grows downwards from the nozzle, widest at 1.2 below it
    // and closing to a point at 7.
    m.BandedLathe({{0, 0, 0}, {180, 0, 0}}, {{0.9, 0}, {1.5, 1.2}, {1.15, 3.2}, {0, 7}},
                  {kLamp, kYellow, kProfit}, 7);
}

void Tower(MeshBuilder& m) {
    m.Block({}, {3.8, 0.8, 3.8}, kConcrete);
    m.Truss({0, 0.8, 0}, 2.8, 2.4, 12, 4, 0.3, kRed, kCard);
    m.Block({0, 12.8, 0}, {3.4, 0.4, 3.4}, kSteelDark, 0);
    m.Block({0, 13.2, 0}, {2.4, 1.6, 2.4}, kCard);
    Glazing(m, {0, 14.1, 0}, {2.4, 2.4}, 0.7);
    m.Cone({0, 14.8, 0}, 0.25, 3, kRed, 4);
}

/// From its hinge towards -Z.
void ServiceArms(MeshBuilder& m) {
    for (const float y : {7.f, 10.f}) {
        m.Block({0, y, -1.3}, {1, 0.6, 2.6}, kYellow, 0);
        m.Block({0, y - 0.2f, -2.6}, {1.8, 1, 0.4}, kSteelDark, 0);
    }
}

} // namespace

Vehicle Plane(Object& body, Color paint) {
    AddMesh(body, "plane", SharedMesh<PlaneBody>(paint));
    // The propeller sits on the fuselage's axis at the nose. Its loop covers 360 degrees as t goes
    // from 0 to 1, so it ends as it began and repeats without a jump.
    Object& propeller = AddMesh(body, "propeller", SharedMesh<Propeller>(), {0, kPlaneAxis, 4.2});
    AddLoop(body, 0.28f, [&propeller](float t) { propeller.SetLocalRotation(Euler({0, 0, 360 * t})); });
    return {.size = {10.8, 5, 10.8},
            .barrelSlots = {{-2.1, 2.05, 1.2}, {2.1, 2.05, 1.2}, {0, 3.2, -1.4}},
            .barrelScale = 1.1f,
            .exhaust = AddPuffs(body, {0, kPlaneAxis, -5.4}, Vec3{0}, 1.5, 14)};
}

Vehicle Rocket(Object& body, Color paint) {
    AddMesh(body, "rocket", SharedMesh<RocketBody>(paint));
    // This parent is what the Vehicle hands out as its exhaust. It starts inactive, while the
    // puffs below it are switched on in advance, so one switch on the parent governs flame and
    // smoke together.
    Object& exhaust = body.AddChild("exhaust", kUp * kNozzleHeight).SetActive(false);
    Object& flame = AddGlowing(exhaust, "flame", SharedMesh<Flame>());
    // Only Y is scaled, and the flame's origin is its top, so the tip flickers while the root
    // stays at the nozzle.
    AddLoop(flame, 0.4f, [&flame](float t) { flame.SetLocalScale({1, 1 + 0.2f * Wobble(t, 3), 1}); });
    AddPuffs(exhaust, {0, -5, 0}, {0, -3, 0}, 4.5, 22).SetActive(true);
    return {.size = {5.4, 14, 5.4}, .exhaust = exhaust};
}

Animator& LaunchTower(Object& pad) {
    AddMesh(pad, "tower", SharedMesh<Tower>(), kForward * kTowerDistance).isStatic = true;
    // The arms reach 2.8 from their hinge, so they end 6.2 - 1.3 - 2.8 = 2.1 from the pad's
    // centre, about the rocket's widest radius.
    Object& arms = AddMesh(pad, "arms", SharedMesh<ServiceArms>(), kForward * (kTowerDistance - 1.3f));
    ParticleSystem& steam = pad.AddChild("steam", kUp)
                                .Add<ParticleSystem>({.burst = 16,
                                                      .lifetime = 1.6f,
                                                      .velocity = kUp,
                                                      .velocitySpread = {6, 0.8, 6},
                                                      .startSize = 3,
                                                      .endSize = 6,
                                                      .endColor = kClear});
    // 0 points the arms at the pad's centre and 1 turns them a quarter aside. The poses copy this
    // lambda because they outlive the function; it refers to the arms' object, which must live as
    // long as the Animator.
    const auto swing = [&arms](float away) { arms.SetLocalRotation(Euler({0, 90 * away, 0})); };
    const auto letGo = [swing](float t) {
        // The first step flings the arms aside by t = 0.08 and the second brings them back from
        // 0.7 on. Over 2.4 seconds that is open after about 0.2 and returning from about 1.7; at
        // the end 1 - 1 = 0 leaves them pointing at the pad's centre.
        swing(glm::smoothstep(0.f, 0.08f, t) - glm::smoothstep(0.7f, 1.f, t));
    };
    // The opening state takes the smaller of 1 - t and the arms' present turn as a share of 90
    // degrees, so it can bring them in but not swing them out. Folded arms follow 1 - t, being at
    // 0.75 when t is 0.25, while arms already at 0 stay there. The closing state plays the steam
    // at its start and then goes on to "Ready", which sets no pose.
    return pad.Add<Animator>()
        .AddState({.name = "Folded", .pose = [swing](float) { swing(1); }})
        .AddState(
            {.name = VehicleAnimation::kRocketStationOpen,
             .seconds = 1.5f,
             .pose = [swing, &arms](
                         float t) { swing(std::min(1 - t, glm::angle(arms.LocalRotation()) * 2 / kPi)); }})
        .AddState({.name = VehicleAnimation::kRocketStationClose,
                   .seconds = 2.4f,
                   .pose = letGo,
                   .events = {{0, [&steam] { steam.Play(); }}},
                   .next = "Ready"})
        .AddState({.name = "Ready"});
}

} // namespace tarnvale::Models
