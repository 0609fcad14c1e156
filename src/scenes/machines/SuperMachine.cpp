/*
 * Builds a plot's giant super machine and the animator states for its arrival, its work, its tool
 * and its departure. The clips move the parts and call SuperMachineOperatorNew at set moments, and
 * the next state is left to that operator. Body and crater are siblings under the giant, so the
 * body can drop and fly off while the crater stays on the ground.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/machines/SuperMachineOperatorNew.h"
#include "scenes/machines/Machine.h"
#include "scenes/models/machines/SuperRigs.h"

#include <array>

namespace tarnvale {
namespace {

using Super = SuperMachineOperatorNew;

constexpr float kDropHeight = 34;
// In degrees; a negative pitch raises the muzzle.
constexpr float kCannonPitch = -22;
constexpr float kRecoil = 1.1f;
constexpr float kTiny = 0.05f;
constexpr float kFoldedTool = 0.15f;
constexpr float kSuperCycleSeconds = 2;
// Used for both the recoil and the throws, which keeps them in step.
constexpr int kThrowsPerCycle = 2;

// The parts that differ by terrain. `afterAppearing` is called on the operator as the landing clip
// ends, and `workState` names the looping clip.
struct SuperKind {
    Models::SuperRig (*addModel)(Object& parent);
    void (Super::*afterAppearing)();
    const char* workState;
    /// Whether its tool comes down in a state of its own, after the landing.
    bool hasPipe = false;
};

/// In the order of `Site::Terrain`.
constexpr std::array kSuperKinds{
    SuperKind{Models::AddDrillCrab, &Super::AfterLandAppearingSetAnimation, SuperMachineState::kLand},
    SuperKind{Models::AddWheelDigger, &Super::AfterDesertAppearingSetAnimation, SuperMachineState::kDesert},
    SuperKind{Models::AddSiphon, &Super::AfterWaterAppearingSetAnimation, SuperMachineState::kWater, true}};

/// What comes and goes.
struct Parts {
    // Being references, these still point at the same objects when a pose copies the struct.
    Object& body;
    /// The crater under it, which stays on the ground.
    Object& footprint;
};

// Only the length changes: a share of 0.5 gives 0.575 of it.
void LowerTool(Object& tool, float share) {
    tool.SetLocalScale({1, glm::mix(kFoldedTool, 1.f, share), 1});
}

/// Mounts the cannon, pointing at the refinery, and returns its muzzle.
Object& AddCannon(Object& body, Models::SuperRig& rig) {
    // Measured while the body is at rest, before a pose has lifted or shrunk it. The mount is
    // never turned again.
    const Vec3 way = Site::kRefinery.pad.centre - body.ToWorld(rig.turret);
    Object& mount = body.AddChild("mount", rig.turret);
    // The yaw is counted from +z towards +x, so a target equally far along both is at 45 degrees.
    mount.SetLocalRotation(Euler({kCannonPitch, glm::degrees(std::atan2(way.x, way.z)), 0}));
    Object& cannon = Models::AddBarrelCannon(mount);
    // This joins the rig's own motions, so the cannon has to be added before a clip copies them.
    rig.motions.Add([&cannon](float time) {
        // Comes to 0 at times 0.25 and 0.75, just when Working throws its barrels. The cannon is
        // then furthest back, and eases forward until the next shot.
        const float sinceShot = glm::fract(time * kThrowsPerCycle + 0.5f);
        cannon.SetLocalPosition(-kForward * kRecoil * (1 - Eased(Ease::OutQuad, sinceShot)));
    });
    return mount.AddChild("muzzle", kForward * Models::kCannonLength);
}

/// It falls from the sky, and flattens the machine as it lands.
Clip Appearing(Super& super, Parts parts, const Models::SuperRig& rig, const SuperKind& kind) {
    // The rig is held still at the start of its cycle. With the usual bounce curve the body first
    // touches down at about 0.36, as the crater begins to open. A tool with a state of its own
    // stays folded until then.
    const auto fall = [parts, rig, hasPipe = kind.hasPipe](float time) {
        rig.motions(0);
        parts.body.SetLocalPosition(kUp * kDropHeight * (1 - Eased(Ease::OutBounce, time)));
        parts.body.SetLocalScale(glm::mix(kTiny, 1.f, Progress(time, 0, 0.2f)));
        parts.footprint.SetLocalScale(glm::mix(kTiny, 1.f, Progress(time, 0.35f, 0.5f)));
        LowerTool(*rig.tool, hasPipe ? 0 : 1);
    };
    return {.name = "SuperMachineAppear",
            .seconds = 1.1f,
            .pose = fall,
            .events = {{0.1f, BindTo(super, &Super::ShrinkSimpleMachine)},
                       {1, BindTo(super, kind.afterAppearing)}}};
}

// With two throws the events come at 0.15, 0.25, 0.65 and 0.75, so the oil spurts 0.2 seconds
// ahead of each barrel.
Clip Working(Super& super, const Models::SuperRig& rig, const SuperKind& kind) {
    Clip clip{.name = kind.workState, .seconds = kSuperCycleSeconds, .loops = true, .pose = rig.motions};
    for (int shot = 0; shot < kThrowsPerCycle; ++shot) {
        const float beat = static_cast<float>(shot);
        clip.events.push_back({(beat + 0.3f) / kThrowsPerCycle, BindTo(super, &Super::PlayOilParticle)});
        clip.events.push_back({(beat + 0.5f) / kThrowsPerCycle, BindTo(super, &Super::ThrowBarrel)});
    }
    return clip;
}

// Lowers the tool or folds it, depending on `from` and `to`, and calls `then` at the end.
Clip MovingPipe(const char* state, Object& tool, float from, float to, std::function<void()> then) {
    return {.name = state,
            .seconds = 0.4f,
            .pose = [&tool, from, to](float time) { LowerTool(tool, glm::mix(from, to, time)); },
            .events = {{1, std::move(then)}}};
}

// The usual InBack curve first dips below zero, so the body crouches before it leaps. The crater
// has closed by 0.8, when the body starts to shrink.
Clip Disappearing(const char* state, Super& super, Parts parts) {
    const auto rise = [parts](float time) {
        parts.body.SetLocalPosition(kUp * kDropHeight * Eased(Ease::InBack, time));
        parts.body.SetLocalScale(glm::mix(1.f, kTiny, Progress(time, 0.8f, 1)));
        parts.footprint.SetLocalScale(glm::mix(1.f, kTiny, Progress(time, 0.5f, 0.8f)));
    };
    return {.name = state,
            .seconds = 0.8f,
            .pose = rise,
            .events = {{0.65f, BindTo(super, &Super::NormalizeSimpleMachine)},
                       {1, BindTo(super, &Super::OffSuperMachine)}}};
}

} // namespace

SuperMachineOperatorNew& AddSuperMachine(const MachinePlace& place) {
    using namespace SuperMachineState;
    const SuperKind& kind = kSuperKinds.at(static_cast<std::size_t>(place.plot.terrain));
    Object& giant = place.parent.AddChild("super machine", place.plot.machine.centre).SetActive(false);
    Object& body = giant.AddChild("body");
    Models::SuperRig rig = kind.addModel(body);
    // Parts needs a footprint to refer to, so a kind with a pipe gets an empty object in place of
    // a crater.
    const Parts parts{body, kind.hasPipe ? giant.AddChild("no crater") : Models::AddCrater(giant, rig)};

    // The operator is given the animator and the clips are bound to the operator, so the states
    // can only be added once both exist.
    Animator& animator = giant.Add<Animator>();
    Super& super =
        giant.Add<Super>({.superMachineAnimator = animator,
                          .throwPoint = AddCannon(body, rig),
                          .oilParticle = AddOilSpurt(body.AddChild("spurt", rig.gush), place.oil, 1.5f)});
    animator.AddState(Appearing(super, parts, rig, kind)).AddState(Working(super, rig, kind));
    if (kind.hasPipe) {
        animator.AddState(
            MovingPipe(kWaterPipe, *rig.tool, 0, 1, BindTo(super, &Super::AfterWaterPipeSetAnimation)));
        animator.AddState(
            MovingPipe(kWaterPipeOff, *rig.tool, 1, 0, BindTo(super, &Super::SuperWaterComplete)));
    }
    // A giant gets all three names for the same departure, whatever its terrain, so the operator
    // can play any of them.
    for (const char* state : {kLandDisappear, kDesertDisappear, kWaterDisappear})
        animator.AddState(Disappearing(state, super, parts));
    return super;
}

} // namespace tarnvale
