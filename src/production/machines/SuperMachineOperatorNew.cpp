/*
 * Runs one plot's super machine from arrival to exit. SetCurrentMachine names the machine to
 * cover, Appear switches the object on, and the clip's events then shrink that machine, throw
 * barrels and scale it back. While it is covered, the machine's animator is off, so its own cycle
 * stands still. The flag isCovering and the resize tween tell OffSuperMachine whether the machine
 * still has to be restored.
 */
#include "production/machines/SuperMachineOperatorNew.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "production/Pace.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MoneyIncreamentNew.h"
#include "production/refinery/RefineryManager.h"
#include "production/refinery/RefineryStorageNew.h"
#include "screen/payouts/ParticleManager.h"

namespace tarnvale {
namespace {

constexpr Vec3 kPayoutOffset{0, 8, 0};

void ReportSkippedThrow(std::string_view missing) {
    const std::string line = fmt::format("A super machine has no {}, and throws nothing", missing);
    Log::Info("{}", line);
    Platform::Current().analytics.Send({AnalyticsService::Crash, line});
}

} // namespace

void SuperMachineOperatorNew::SetCurrentMachine(MachineOperatorNew& currentMachine) {
    // A burst borrowed from another style has left the site with its machine.
    if (machineOperatorNew && oilParticle && oilParticle->Owner().IsWithin(machineOperatorNew->Owner()))
        oilParticle = nullptr;
    machineOperatorNew = currentMachine;
}

bool SuperMachineOperatorNew::Appear() {
    if (!machineOperatorNew)
        return false;
    // The suffix matches the disappearing states of all three terrains. Going off and on again
    // puts the animator back in its first state, the appearing one.
    if (superMachineAnimator->State().ends_with("Disappear"))
        Owner().SetActive(false);
    Owner().SetActive(true);
    return true;
}

void SuperMachineOperatorNew::ShrinkSimpleMachine() {
    isCovering = true;
    if (!machineOperatorNew)
        return;
    HaltMachine();
    // A growth still under way must stop first, or it would fight over the scale and switch the
    // animator back on under the cover.
    resize.Kill();
    resize = Tween::Scale(machineOperatorNew->Owner(), shrinkValues, shrinkSpeed);
}

void SuperMachineOperatorNew::NormalizeSimpleMachine() {
    isCovering = false;
    if (!machineOperatorNew)
        return;
    resize.Kill();
    // The animator wakes only at full size, so the machine produces nothing while it grows.
    resize = Tween::Scale(machineOperatorNew->Owner(), 1.f, shrinkSpeed)
                 .OnComplete([animator = machineOperatorNew->animator] { animator->SetEnabled(true); });
}

void SuperMachineOperatorNew::PlayOilParticle() {
    if (oilParticle)
        oilParticle->Play();
    else if (machineOperatorNew)
        for (const MoneyIncreamentNew* cycle : machineOperatorNew->Owner().GetAll<MoneyIncreamentNew>())
            oilParticle = cycle->_oilParticle;
}

void SuperMachineOperatorNew::ThrowBarrel() {
    if (!RefineryManager::Instance || !machineOperatorNew)
        return ReportSkippedThrow(machineOperatorNew ? "refinery" : "machine");
    RefineryManager::Instance->refineryStorage->GiveSuper(*throwPoint);
    ++barrelsThrown;
    ParticleManager::Instance->ShowTextPopUpMachine(throwPoint->Position() + kPayoutOffset,
                                                    machineOperatorNew->machineType);
}

void SuperMachineOperatorNew::OffSuperMachine() {
    // An animator that is off with no resize running means that nothing is bringing the machine
    // back, as when OnEnable halted it but the shrink event never came. A growth already under way
    // is left to finish by itself.
    const bool isMachineHalted = machineOperatorNew && !machineOperatorNew->animator->IsEnabled();
    if (isCovering || (isMachineHalted && !resize.IsRunning()))
        NormalizeSimpleMachine();
    Owner().SetActive(false);
}

void SuperMachineOperatorNew::Update() {
    superMachineAnimator->speed = MachineSpeed();
}

void SuperMachineOperatorNew::Play(const char* state) {
    // One that is off would otherwise come back in this state, instead of appearing.
    if (IsRunning())
        superMachineAnimator->Play(state);
}

void SuperMachineOperatorNew::HaltMachine() {
    if (machineOperatorNew)
        machineOperatorNew->animator->SetEnabled(false);
}

} // namespace tarnvale
