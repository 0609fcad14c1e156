/*
 * Moves one barrel towards an aim point that is itself moving, and on arrival hides it and settles
 * the flight. Flights to a refinery raise its count, while the others show a barrel in a storage
 * slot and may pay for it. OnPool has to come before CustomUpdate, which follows the target set
 * there.
 */
#include "production/barrels/BarrelObjectNew.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Pops.h"
#include "production/barrels/CurveTarget.h"
#include "production/refinery/RefineryManager.h"
#include "production/refinery/RefineryStorageNew.h"
#include "production/storages/StorageNew.h"
#include "screen/payouts/ParticleManager.h"

namespace tarnvale {
namespace {

constexpr Vec3 kPayoutOffset{0.5f, 0.8f, 0};
constexpr float kLandingScale = 1.5f;
constexpr float kLandingSeconds = 0.3f;

} // namespace

void BarrelObjectNew::PayAt(const Object& slot, MachineType machineType) {
    ParticleManager::Instance->ShowTextPopUpMachine(slot.Position() + kPayoutOffset, machineType);
}

void BarrelObjectNew::OnPool(const BarrelFlight& next, const Object& start, Object& aimPoint) {
    // The old flight has to be settled before `flight` is overwritten, or its refinery barrel
    // would go uncounted or its storage slot would stay hidden.
    if (isFlying)
        Land();
    flight = next;
    target = aimPoint;
    isFlying = true;
    Owner().SetPosition(start.Position()).SetRotation(start.Rotation()).SetActive(true);
}

void BarrelObjectNew::CustomUpdate(float step) {
    const Vec3 aim = target->Position();
    const Vec3 position = MoveTowards(Owner().Position(), aim, step);
    // Arrival is tested after the step: from a distance of 1, a step of 0.9 leaves 0.1 and lands
    // at once, while a step of 0.5 flies on.
    if (glm::distance(position, aim) < CurveTarget::kArrivalDistance)
        Land();
    else
        Owner().SetPosition(position).LookAt(aim);
}

void BarrelObjectNew::SetMaterial(const MaterialPtr& material) {
    barrelMesh->material = material;
}

bool BarrelObjectNew::IsBoundForRefinery() const {
    return isFlying && (flight.drop == BarrelDrop::Refinery || flight.drop == BarrelDrop::SuperRefinery);
}

void BarrelObjectNew::Land() {
    // This must be read before `isFlying` is cleared, because IsBoundForRefinery is false for a
    // barrel that is not flying.
    const bool isAtRefinery = IsBoundForRefinery();
    isFlying = false;
    Owner().SetActive(false);
    // Refinery flights are launched without a storage, so they must not reach LandInStorage.
    if (isAtRefinery)
        RefineryManager::Instance->refineryStorage->AddBarrelCount();
    else
        LandInStorage();
}

void BarrelObjectNew::LandInStorage() const {
    // A carrier may have taken it, and the one below it, while it was still in the air.
    if (!flight.storage->IsShowBarrel(flight.placedIndex))
        return;
    Bounce(flight.showBarrelTarget->SetActive(true), kLandingScale, kLandingSeconds);
    if (flight.isShowEarning)
        PayAt(*flight.showBarrelTarget, flight.machineType);
}

} // namespace tarnvale
