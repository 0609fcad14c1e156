/*
 * Adds the machines and their plots to the viewer's list, with the machines in motion. Machine and
 * Giant each turn a function that adds a rig into a builder, which places the rig, completes it
 * and loops the motions it returned.
 */
#include "Gallery.h"
#include "scenes/Palette.h"
#include "scenes/kit/Poses.h"
#include "scenes/models/machines/FillingLine.h"
#include "scenes/models/machines/PlotModels.h"
#include "scenes/models/machines/SuperRigs.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {

namespace {

using namespace Models;

// Lifts the machines that stand in water, so that the stand's zero is the sea and their base is at
// deck height.
constexpr float kAboveSea = Site::kDeckHeight - Site::kSeaLevel;
constexpr float kCycleSeconds = 2;

// The rig goes through AddFillingLine before its motions go to AddLoop, so motions added to it on
// the way are played as well.
auto Machine(Rig (*add)(Object&, int), int style, float height = 0) {
    return [=](Object& stand) {
        Object& machine = stand.AddChild("machine", kUp * height);
        Rig rig = add(machine, style);
        AddFillingLine(machine, rig, MakeMaterial({.color = Palette::kOil}));
        AddLoop(machine, kCycleSeconds, rig.motions);
    };
}

auto Giant(SuperRig (*add)(Object&), float height = 0) {
    return [=](Object& stand) {
        Object& giant = stand.AddChild("giant", kUp * height);
        const SuperRig rig = add(giant);
        // The rig says where its turret is, so the cannon fits each giant without a position of
        // its own here.
        AddBarrelCannon(giant).SetLocalPosition(rig.turret).SetLocalRotation(Euler({-35, 110, 0}));
        AddLoop(giant, kCycleSeconds, rig.motions);
    };
}

// Each kind of ground has styles 0 to 2 and one giant. Only the water entries pass a height; the
// others stand at 0.
const Gallery kMachines{
    {"machines.land.0", Machine(AddPumpJack, 0)},
    {"machines.land.1", Machine(AddPumpJack, 1)},
    {"machines.land.2", Machine(AddPumpJack, 2)},
    {"machines.land.super", Giant(AddDrillCrab)},
    {"machines.sand.0", Machine(AddDerrick, 0)},
    {"machines.sand.1", Machine(AddDerrick, 1)},
    {"machines.sand.2", Machine(AddDerrick, 2)},
    {"machines.sand.super", Giant(AddWheelDigger)},
    {"machines.water.0", Machine(AddPlatform, 0, kAboveSea)},
    {"machines.water.1", Machine(AddPlatform, 1, kAboveSea)},
    {"machines.water.2", Machine(AddPlatform, 2, kAboveSea)},
    {"machines.water.super", Giant(AddSiphon, kAboveSea)},
    {"machines.plot.staked", Still<StakedPlot>(Palette::kSand, Palette::kSoil)},
    {"machines.plot.buoyed", Still<BuoyedPlot>()},
    {"machines.plot.yard", Still<StorageYard>(Palette::kRed, false)},
};

} // namespace

} // namespace tarnvale
