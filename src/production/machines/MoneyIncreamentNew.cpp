/*
 * Links one machine's animation clip to its operator and keeps the oil's look in step with the
 * golden booster. OnCreate finds the operator and gathers the particle systems, which
 * UpdateOilMaterials then recolours together.
 */
#include "production/machines/MoneyIncreamentNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/tween/Pops.h"
#include "production/Pace.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MachinesHandlerNew.h"

namespace tarnvale {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;

} // namespace

void MoneyIncreamentNew::PlayOilParticle() {
    SetPlaying(_oilParticle, true);
}

void MoneyIncreamentNew::ThrowBarrel() {
    // A full storage skips only the throw; the delivery event later in the cycle does not check
    // it.
    if (!_machineOperator->storageIsFull)
        _machineOperator->OnPool();
}

void MoneyIncreamentNew::EarningOnPipeSucking() {
    _machineOperator->DeliverBarrel();
    _machineOperator->AddBarrel();
    if (popPart)
        Bounce(*popPart, kPulseScale, Hastened(kPulseSeconds));
}

void MoneyIncreamentNew::UpdateOilMaterials(const MaterialPtr& /*m*/, bool on) {
    for (const auto& particles : oil)
        particles->material = on ? oilGolden : oilOriginal;
}

void MoneyIncreamentNew::OnCreate() {
    _machineOperator = Owner().GetInParents<MachineOperatorNew>();
    // Either source may be left unset, and a child without a particle system is passed over.
    for (const auto& source : {_oilParticle, flowingParticle}) {
        if (!source)
            continue;
        oil.push_back(source);
        for (const auto& child : source->Owner().Children())
            if (auto* particles = child->Get<ParticleSystem>())
                oil.push_back(particles);
    }
}

void MoneyIncreamentNew::OnEnable() {
    Listen(EventManagerScript::OnGoldenBoosterActive, &MoneyIncreamentNew::UpdateOilMaterials);
}

void MoneyIncreamentNew::OnStart() {
    oilGolden = MachinesHandlerNew::Instance->oilGolden;
    // A booster that began before this machine was listening sent it no event, so the golden look
    // is applied here.
    if (GameManagerNew::Instance->IsGoldenActive)
        UpdateOilMaterials(oilGolden, true);
}

} // namespace tarnvale
