/*
 * Builds one machine of a plot in one style and wires its parts together. The terrain picks the
 * model, and the model's rig then supplies the places for the filling line, the oil effects, the
 * trails and the storage. A single looping clip drives both the motion and the production, as its
 * events call MoneyIncreamentNew at set points of the cycle. The machine starts switched off. The
 * oil spurt is also used by the super machines.
 */
#include "scenes/machines/Machine.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Trail.h"
#include "production/machines/MachineLocker.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MoneyIncreamentNew.h"
#include "production/machines/SuperMachineOperatorNew.h"
#include "production/storages/MachineBarrelStorageNew.h"
#include "scenes/Palette.h"
#include "scenes/models/machines/FillingLine.h"

#include <array>

namespace tarnvale {
namespace {

constexpr float kCycleSeconds = 2;
// Tiny but above zero, so that the transform can still be inverted.
constexpr float kScaleBeforePopIn = 0.01f;

// What differs between terrains. AddMachine finds a row by its position, but MachineIcon finds it
// by `type`.
struct Kind {
    MachineType type;
    Models::Rig (*addModel)(Object& parent, int style);
    std::string_view icon;
};

/// In the order of `Site::Terrain`.
constexpr std::array kKinds{Kind{MachineType::LandMachine, Models::AddPumpJack, "machine-land-"},
                            Kind{MachineType::SandMachine, Models::AddDerrick, "machine-sand-"},
                            Kind{MachineType::WaterMachine, Models::AddPlatform, "machine-water-"}};

// The trails start disabled, and a rig without tips gives an empty list.
Trails AddTrails(const Models::Rig& rig) {
    Trails trails;
    for (const auto& tip : rig.tips) {
        Trail& trail = tip->Add<Trail>({.colors = {kWhite, Palette::kSpeed.WithAlpha(0)}, .width = 0.7f});
        trail.SetEnabled(false);
        trails.push_back(trail);
    }
    return trails;
}

// A short dribble: in its 0.4 seconds a typical drop falls about 0.4 + 0.64 = 1.04.
ParticleSystem& AddPour(Object& spout, MaterialPtr oil) {
    return spout.Add<ParticleSystem>({.material = std::move(oil),
                                      .burst = 5,
                                      .maxParticles = 10,
                                      .lifetime = 0.4f,
                                      .velocity = -kUp,
                                      .velocitySpread = {0.3f, 1.5f, 0.3f},
                                      .acceleration = -kUp * 8.f,
                                      .startSize = 0.7f,
                                      .endSize = 0.5f});
}

// Event times are shares of the cycle, not seconds: 0.5 would be one second in. The events hold a
// reference to `production`, so it has to live as long as the clip.
Clip Cycle(const Models::Rig& rig, MoneyIncreamentNew& production) {
    // The barrel leaves at the very moment that the oil starts to pour.
    const auto fill = [&production] {
        production.ThrowBarrel();
        production.flowingParticle->Play();
    };
    return {
        .name = "Work",
        .seconds = kCycleSeconds,
        .loops = true,
        .pose = rig.motions,
        .events = {{Models::kSpurtTime, BindTo(production, &MoneyIncreamentNew::PlayOilParticle)},
                   {Models::kFillTime, fill},
                   {Models::kDeliveryTime, BindTo(production, &MoneyIncreamentNew::EarningOnPipeSucking)}}};
}

} // namespace

// The search result is used unchecked, so `type` has to be in `kKinds`. LandMachine in style 2
// gives "machine-land-2".
std::string MachineIcon(MachineType type, int style) {
    return std::string(std::ranges::find(kKinds, type, &Kind::type)->icon) + std::to_string(style);
}

MachineLocker& AddMachine(const MachinePlace& place, int style) {
    // A terrain without a row in `kKinds` throws here.
    const Kind& kind = kKinds.at(static_cast<std::size_t>(place.plot.terrain));
    Object& machine = place.parent.AddChild("machine", place.plot.machine.centre);
    machine.SetActive(false).SetLocalScale(kScaleBeforePopIn);
    Models::Rig rig = kind.addModel(machine, style);
    const Models::FillingLine line = Models::AddFillingLine(machine, rig, place.oil);

    // Has to come before the operator, because the clip's events are bound to it.
    auto& production = machine.Add<MoneyIncreamentNew>(
        {._oilParticle = AddOilSpurt(machine.AddChild("spurt", rig.gush), place.oil, 1),
         .flowingParticle = AddPour(line.spout, place.oil),
         .oilOriginal = place.oil,
         .popPart = line.tank});
    // The storage is made anew for each style. It hangs on the plot's parent and not on the
    // machine, so it does not take on the machine's tiny scale or its hidden state.
    auto& machineOperator =
        machine.Add<MachineOperatorNew>({.animator = machine.Add<Animator>().AddState(Cycle(rig, production)),
                                         .barrelStorage = AddMachineStorage(place, line.exit, rig.trim),
                                         .dataId = place.dataId,
                                         .barrelHolderPosition = line.holder,
                                         .popMachine = machine,
                                         .pipeMeshRenderer = line.pipe,
                                         .trailEffect = AddTrails(rig),
                                         .superCrab = place.superMachine});
    return machine.Add<MachineLocker>({.machineOperator = machineOperator},
                                      LockerWiring{.machineType = kind.type,
                                                   .cameraFocus = place.cameraFocus,
                                                   .barIcon = MachineIcon(kind.type, style)});
}

// Speed, pull and drop size all grow with `size` while the lifetime stays, so the fountain keeps
// its shape. A typical drop peaks after 7 / 18 = 0.39 seconds, about 1.36 up at size 1 and 2.04 at
// size 1.5.
ParticleSystem& AddOilSpurt(Object& nozzle, MaterialPtr oil, float size) {
    return nozzle.Add<ParticleSystem>({.material = std::move(oil),
                                       .burst = 10,
                                       .maxParticles = 20,
                                       .lifetime = 0.8f,
                                       .velocity = kUp * 7.f * size,
                                       .velocitySpread = Vec3{2.4f, 2.5f, 2.4f} * size,
                                       .acceleration = -kUp * 18.f * size,
                                       .startSize = size,
                                       .endSize = 0.3f * size});
}

} // namespace tarnvale
