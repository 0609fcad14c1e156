#include "production/barrels/BarrelsSystemNew.h"
#include "production/machines/DrillBarel.h"
#include "scenes/Palette.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/machines/BarrelStack.h"

namespace tarnvale {
namespace {

constexpr float kSuperBarrelScale = 1.9f;
/// Enough for every carrier of a full site to load or unload at once. There are more aim points than barrels
/// of both kinds, so that no flight loses its own.
constexpr int kBarrels = 160;
constexpr int kAimPoints = 260;

template <class Barrel>
Template<Barrel> BarrelOf(float scale, const MaterialPtr& material) {
    return [=](Object& fresh) -> Barrel& {
        return fresh.Add<Barrel>(
            {fresh.Add<MeshRenderer>({.mesh = CrudeBarrel(scale), .material = material})});
    };
}

} // namespace

void BuildFlyingBarrels(GameScene& game) {
    const auto drillBarrel = BarrelOf<DrillBarel>(kBarrelScale, game.normalMaterial);
    game.site.AddChild("barrels").Add<BarrelsSystemNew>({
        .normalBarrel = BarrelOf<BarrelObjectNew>(kBarrelScale, game.normalMaterial),
        .superBarrel = BarrelOf<BarrelObjectNew>(kSuperBarrelScale, game.normalMaterial),
        .landMachineBarrel = drillBarrel,
        .desertMachineBarrel = drillBarrel,
        .waterMachineBarrel = drillBarrel,
        .vehicleCallTime = 1,
        .vehicleFillTime = 0.3f,
        .pipeTransparentMaterial = MakeMaterial({.color = Palette::kGlass.WithAlpha(0.35f)}),
        .poolAmount = kBarrels,
        .curvePoolAmount = kAimPoints,
        // Barrels have to catch up with moving wagons.
        .barrelsMoveStartSpeed = 20,
        .speedIncrement = 0.25f,
        // Five to a machine have to be enough, even from the furthest plot.
        .superSpeedMultiplier = 3.5f,
    });
}

} // namespace tarnvale
