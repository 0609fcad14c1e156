#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tarnvale {

class MachineOperatorNew;
class ParticleSystem;

struct MoneyIncreamentWiring {
    Ref<ParticleSystem> _oilParticle = {};
    Ref<ParticleSystem> flowingParticle = {};
    MaterialPtr oilOriginal = {};
    /// Pulses as a barrel is delivered.
    Ref<Object> popPart = {};
};

/// Turns the events of a machine's animation into production. It sits on the machine's object or below it.
class MoneyIncreamentNew : public Wired<MoneyIncreamentWiring> {
public:
    using Wired::Wired;

    /// The three events of one cycle, in order.
    void PlayOilParticle();
    void ThrowBarrel();
    void EarningOnPipeSucking();

    void UpdateOilMaterials(const MaterialPtr& m, bool on);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    Ref<MachineOperatorNew> _machineOperator;
    std::vector<Ref<ParticleSystem>> oil;
    MaterialPtr oilGolden;
};

} // namespace tarnvale
