/*
 * Starts barrel flights into the refinery from each kind of sender, and works the intake's doors
 * and the pulse of its barrels. Each sender's method passes the flight its own target and curve
 * point. AddBarrelCount is the other end of the path: it has the refinery update its storage and
 * then starts the pulse.
 */
#include "production/refinery/RefineryStorageNew.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Pops.h"
#include "production/Pace.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/refinery/RefineryManager.h"
#include "production/storages/StorageNew.h"

namespace tarnvale {
namespace {

constexpr float kDoorsStayOpenSeconds = 2;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.25f;

} // namespace

void RefineryStorageNew::GiveTrain(StorageNew& otherStorage) {
    // A null start means that nothing came off the other storage, so no flight begins.
    if (const Object* start = otherStorage.RemoveBarrel(true))
        GiveTruck(*start);
}

void RefineryStorageNew::GiveTruck(const Object& stPos) {
    BarrelsSystemNew::Instance->PoolBarrelParticleRefinery(stPos, *trainTargetTransform,
                                                           *trainCurveDefaultPosition);
}

void RefineryStorageNew::TakeFromHelicopter(const Object& stPos) {
    BarrelsSystemNew::Instance->PoolBarrelParticleRefinery(stPos, *heliTargetTransform,
                                                           *heliCurveDefaultPosition);
    OpenDoor();
}

void RefineryStorageNew::GiveSuper(const Object& stPos) {
    BarrelsSystemNew::Instance->PoolSuperBarrelParticleRefinery(stPos, *superTargetTransform,
                                                                *superCurveDefaultPosition);
}

void RefineryStorageNew::AddBarrelCount() {
    RefineryManager::Instance->UpdateStorage();
    PopUp();
}

void RefineryStorageNew::OpenDoor() {
    // A close still pending from an earlier CloseDoor would otherwise shut the doors just opened.
    doorClosing.Cancel();
    doorsAnimator->Play(DoorsState::kOpen);
}

void RefineryStorageNew::CloseDoor() {
    // Asking again restarts the two seconds, so one close at most is pending.
    doorClosing.Cancel();
    doorClosing = After(kDoorsStayOpenSeconds, [this] { DoorCloseDelay(); });
}

void RefineryStorageNew::DoorCloseDelay() {
    // A helicopter with nothing to drop asks too, and closing shut doors would make them jump open first.
    if (doorsAnimator->State() == DoorsState::kOpen)
        doorsAnimator->Play(DoorsState::kClose);
}

void RefineryStorageNew::PopUp() {
    // Barrels that land during a pulse do not start another. The tweens below begin together with
    // equal length, so the last one, kept in pulse, stands for all of them.
    if (pulse.IsRunning())
        return;
    for (const auto& barrel : popUpBarrel)
        pulse = Bounce(*barrel, kPulseScale, Hastened(kPulseSeconds));
}

} // namespace tarnvale
