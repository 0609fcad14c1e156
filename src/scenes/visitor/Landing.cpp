/*
 * Builds the plaza where the visitor lands and connects the scripts that run a visit. The animator
 * flies the balloon in, and an event of that flight calls the landing controller. The controller,
 * the walker and the tap handler all hold the same VipScript, which in turn holds the objects to
 * show, scale and move. Party, chest, pennant and backdrop start inactive. Scene parts are made
 * before the scripts that take references to them.
 */
#include "scenes/visitor/Landing.h"

#include "engine/tween/Ease.h"
#include "production/Contacts.h"
#include "progression/vip/TapOnVip.h"
#include "progression/vip/VIPCharacterMove.h"
#include "progression/vip/VIPLandingController.h"
#include "scenes/Palette.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/models/people/Person.h"
#include "scenes/models/visitor/VisitorModels.h"
#include "scenes/site/SiteLayout.h"
#include "scenes/ui/Motion.h"

#include <cmath>

namespace tarnvale {
namespace {

using namespace Models;
using Ui::Motion;

constexpr Outfit kTycoon{Outfit::Hat::TopHat, Palette::kInk, Palette::kCard, Palette::kInk};
constexpr Vec3 kInBasket{0, 0.4f, 0};
// Lower tier first, in the order of `stageToScale`. kOnPodium reads the second entry, so the last
// way points and the chest follow when it changes.
constexpr std::array kTierScales{2.5f, 5.f};
constexpr Vec3 kOnPodium = kPodiumSpot + Vec3{0, kTierHeight* kTierScales[1], 0};
/// From the landing place. It is out of the starting view, in a wide window too.
constexpr Vec3 kFirstSighted{-95, 46, 6};
constexpr float kLandingSeconds = 4.5f;

void MakeTappable(Object& object, Vec3 size) {
    // A box is centred on its position, so raising it by half its height stands it on the object's
    // origin: 16 high, it reaches from 0 to 16.
    object.Add<Collider>({.size = size, .centre = kUp * (size.y / 2), .layers = kVisitorLayer});
}

Object& AddBalloon(Object& parent) {
    Object& balloon = AddMesh(parent, "balloon", SharedMesh<BalloonBasket>(), kBalloonSpot);
    MakeTappable(balloon, {7, 16, 7});
    AddMesh(balloon, "envelope", SharedMesh<BalloonEnvelope>(), {0, 8.4, 0})
        .Add<Motion>([](Object& envelope, float seconds) {
            // The rates differ so that the swaying hardly seems to repeat: both sines come round
            // together after about 63 seconds. It tilts the envelope alone, and basket and
            // passenger stay level.
            envelope.SetLocalRotation(Euler({2 * std::sin(seconds * 0.9f), 0, 3 * std::sin(seconds * 1.3f)}));
        });
    balloon.AddChild("flame", kBurner)
        .Add<ParticleSystem>({.rate = 14,
                              .playsOnEnable = true,
                              .lifetime = 0.4f,
                              .velocitySpread = Vec3{0.3f},
                              .startSize = 1.2f,
                              .startColor = Palette::kYellow,
                              .endColor = Palette::kRed});
    return balloon;
}

/// Out of the basket, across to the carpet, up the podium, and a step towards the player.
std::vector<Ref<Object>> AddWayPoints(Object& parent) {
    std::vector<Ref<Object>> wayPoints;
    for (const Vec3 point : {kBalloonSpot + kInBasket, Vec3{-4, 0.4, 2}, Vec3{-3.2, 0.4, 3},
                             Vec3{2.2, 0.4, 3}, Vec3{3.2, 0.6, 2.2}, kOnPodium + Vec3{-0.6, 0, 2},
                             kOnPodium + Vec3{-1.3, 0, 0}, kOnPodium + Vec3{-1.3, 0, 0.7}})
        wayPoints.emplace_back(parent.AddChild("waypoint", point));
    return wayPoints;
}

ParticleSystem& AddPuff(Object& parent, Vec3 position, Vec3 area, Vec3 spread) {
    return parent.AddChild("puff", position)
        .Add<ParticleSystem>({.burst = 26,
                              .lifetime = 0.8f,
                              .velocity = kUp * 1.5f,
                              .velocitySpread = spread,
                              .area = area,
                              .startSize = 3.6f,
                              .endSize = 0.5f,
                              .endColor = kWhite.WithAlpha(0.3f)});
}

ParticleSystem& AddCoinFountain(Object& parent, Vec3 position) {
    // A coin with the middle velocity peaks after 13 / 22, about 0.6 seconds, some 3.8 up, and is
    // gone at 1.1 seconds, about 1 above its start.
    return parent.AddChild("coins", position)
        .Add<ParticleSystem>({.sprite = "coin",
                              .burst = 16,
                              .lifetime = 1.1f,
                              .velocity = kUp * 13.f,
                              .velocitySpread = {4, 3, 4},
                              .acceleration = kUp * -22.f,
                              .startSize = 1.8f,
                              .endSize = 1});
}

Object& AddChest(Object& parent) {
    Object& chest =
        AddMesh(parent, "chest", SharedMesh<TreasureChest>(), {kOnPodium + Vec3{1.1, 0, 0.2}, {0, -15, 0}});
    chest.Add<Motion>(Motion::PopIn(0));
    MakeTappable(chest, Vec3{4});
    chest.AddChild("glint", kUp * 2.f)
        .Add<ParticleSystem>({.sprite = "sparkle",
                              .rate = 4,
                              .playsOnEnable = true,
                              .velocity = kUp * 2.f,
                              .area = {1.2, 0.3, 0.8},
                              .startSize = 2.4f,
                              .endColor = Palette::kGolden});
    return chest;
}

void AddFlight(Animator& animator, Object& balloon, VIPLandingController& controller) {
    // `time` runs from 0 to 1. Height falls as the square of what remains and drift as its cube:
    // halfway they are 0.25 and 0.125, which puts the balloon 11.5 up and about 12 to the side. At
    // 1 both are 0 and it stands exactly on its spot.
    const auto fly = [&balloon](float time) {
        // It has stopped drifting before it has stopped sinking.
        const float height = 1 - Eased(Ease::OutQuad, time);
        const float drift = height * (1 - time);
        balloon.SetLocalPosition(kBalloonSpot + kFirstSighted * Vec3{drift, height, drift});
    };
    // Both states copy `fly`, as it ends with this function, but the balloon and the controller
    // are held by reference and must outlive the animator's use of them. The second state ignores
    // its time and keeps the balloon down.
    animator
        .AddState({.name = "VipLanding",
                   .seconds = kLandingSeconds,
                   .pose = fly,
                   .events = {{1, [&controller] { controller.Landed(); }}}})
        .AddState({.name = "LandingAnimation", .pose = [fly](float) { fly(1); }});
}

} // namespace

VipScript& AddLanding(Object& site) {
    Object& plaza = site.AddChild("visitor's plaza", Site::kVisitorStage.centre);
    AddMesh(plaza, "paving", SharedMesh<VisitorPlaza>(Site::kVisitorStage.size)).isStatic = true;
    Object& lowerTier = AddMesh(plaza, "tier", SharedMesh<PodiumTier>(3.2f, Palette::kCard), kPodiumSpot);
    Object& upperTier =
        AddMesh(plaza, "tier", SharedMesh<PodiumTier>(2.5f, Palette::kRed), kPodiumSpot + kUp * 0.05f);

    Object& root = plaza.AddChild("visit");
    Object& party = root.AddChild("party").SetActive(false);
    Object& balloon = AddBalloon(party);
    Object& tycoon = balloon.AddChild("tycoon", kInBasket);
    tycoon.label = "visitor";
    MakeTappable(tycoon, {5, 6, 5});
    auto& walker = tycoon.Add<VIPCharacterMove>({.wayPoints = AddWayPoints(root), .speed = 4.5f});
    // Kept off so that he stays in the basket until something enables the walk.
    walker.SetEnabled(false);
    Object& chest = AddChest(root).SetActive(false);
    auto& flight = party.Add<Animator>();

    // The particles hang from the root, so switching off the party or the chest does not take them
    // along. The figure is scaled as a child, which leaves the tycoon's collider at its own size.
    auto& visitor = root.Add<VipScript>({
        .vipObject = party,
        .chestObject = chest,
        .vipImage = AddMesh(root, "pennant", SharedMesh<Pennant>(), {-7.4, 0.2, -5.9}).SetActive(false),
        .vipAnimator = AddPerson(tycoon.AddChild("figure").SetLocalScale(1.7f), kTycoon),
        .landingAnimator = flight,
        .vipObjectParticle = AddPuff(root, {-1, 6, -1}, {5, 5, 2}, Vec3{3}),
        .chestParticle = AddCoinFountain(root, chest.LocalPosition() + kUp),
        .characterMove = walker,
        .characterInitialPos = kInBasket,
        .stageToPop = AddMesh(root, "backdrop", SharedMesh<PodiumBackdrop>(), kPodiumSpot).SetActive(false),
        .stageToScale = {lowerTier, upperTier},
        .stageYScale = kTierScales,
    });
    // Walker and script refer to each other; the script takes the walker when it is made, so this
    // link is set afterwards.
    walker.vipScript = visitor;
    // The mask must be the layer MakeTappable uses, or taps on balloon, tycoon and chest go
    // unnoticed.
    root.Add<TapOnVip>({._vipScript = visitor, .tapMaskVip = kVisitorLayer});
    AddFlight(
        flight, balloon,
        root.Add<VIPLandingController>(
            {.vipScript = visitor, .smoke = AddPuff(root, kBalloonSpot + kUp, {1, 0, 1}, {7, 0.5, 7})}));
    return visitor;
}

} // namespace tarnvale
