/*
 * Builds the two places where crude arrives, a hopper by the track and a bunker for the
 * helicopters, and ties them to one RefineryStorageNew on the hopper. For each way in, that
 * component gets a target inside and an aim point high above it, along with the bunker's doors and
 * the loose barrels.
 */
#include "scenes/refinery/Intake.h"

#include "engine/animation/Animator.h"
#include "production/Contacts.h"
#include "production/refinery/RefineryStorageNew.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/machines/BarrelStack.h"
#include "scenes/models/refinery/RefineryModels.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {
namespace {

constexpr Vec3 kTriggerSize{5, 6, 4};
constexpr float kDoorSeconds = 0.25f;
constexpr float kDoorsOpenDegrees = 115;

// Both leaves use the same mesh. The right one is turned by 180 degrees about y, so one angle
// swings them in opposite directions.
Animator& AddDoors(Object& bunker) {
    constexpr float kHinge = Models::kHatchWidth / 2;
    const MeshPtr door = SharedMesh<Models::HatchDoor>();
    Object& left = AddMesh(bunker, "door", door, {-kHinge, Models::kIntakeHeight, 0});
    Object& right = AddMesh(bunker, "door", door, {kHinge, Models::kIntakeHeight, 0});
    const auto open = [&left, &right](float share) {
        // Eases in and out: a quarter of the way through, the doors stand at about 18 of their 115
        // degrees, and halfway at 57.5.
        const float degrees = kDoorsOpenDegrees * glm::smoothstep(0.f, 1.f, share);
        left.SetLocalRotation(Euler({0, 0, degrees}));
        right.SetLocalRotation(Euler({0, 180, degrees}));
    };
    // The state \"Shut\" has no pose of its own, so the leaves are set here; this also gives the
    // right one its half turn.
    open(0);
    return bunker.Add<Animator>()
        .AddState({.name = "Shut"})
        .AddState({.name = DoorsState::kOpen, .seconds = kDoorSeconds, .pose = open})
        .AddState({.name = DoorsState::kClose, .seconds = kDoorSeconds, .pose = [open](float time) {
                       open(1 - time);
                   }});
}

std::vector<Ref<Object>> AddBarrels(Object& hopper) {
    std::vector<Ref<Object>> barrels;
    for (const Vec3 at : {Vec3{-1.2, 0, 5}, Vec3{0.7, 0, 5.1}, Vec3{-0.3, 0, 6.8}, Vec3{1.6, 0, 6.9}})
        barrels.push_back(AddMesh(hopper, "barrel", CrudeBarrel(1.6f), at + kUp * Models::Works::kFloor));
    return barrels;
}

} // namespace

RefineryStorageNew& AddIntake(Object& refinery) {
    // `place` is in world space, hence SetPosition.
    const auto addPart = [&](const char* name, MeshPtr mesh, Vec3 place) -> Object& {
        Object& part = refinery.AddChild(name).SetPosition(place);
        AddMesh(part, "body", std::move(mesh)).isStatic = true;
        return part;
    };
    Object& hopper = addPart("intake", SharedMesh<Models::Hopper>(), Site::kRefinery.trainIntake);
    Object& bunker = addPart("bunker", SharedMesh<Models::Bunker>(), Site::kRefinery.helicopterDrop);

    const Path& loop = *Site::TrainLoop();
    // The hopper stands beside the track, so the trigger goes to the point of the loop nearest to
    // it, converted to the hopper's space. Raised by 2 and 6 high, it reaches from 1 below that
    // point to 5 above.
    const Vec3 onLoop = hopper.ToLocal(loop.PointAt(loop.Nearest(hopper.Position())));
    hopper.Add<Collider>({.size = kTriggerSize, .centre = onLoop + kUp * 2.f, .tag = kRefineryStorageTag});

    // The train and super fields share this target; only their aim points differ, at heights of 10
    // and 12.
    Object& inHopper = hopper.AddChild("target", kUp * 1.5f);
    return hopper.Add<RefineryStorageNew>(
        {.trainTargetTransform = inHopper,
         .trainCurveDefaultPosition = hopper.AddChild("aim", {-2, 10, 0}),
         .heliTargetTransform = bunker.AddChild("target", kUp * 1.5f),
         .heliCurveDefaultPosition = bunker.AddChild("aim", kUp * 9.f),
         .superTargetTransform = inHopper,
         .superCurveDefaultPosition = hopper.AddChild("high aim", kUp * 12.f),
         .doorsAnimator = AddDoors(bunker),
         .popUpBarrel = AddBarrels(hopper)});
}

} // namespace tarnvale
