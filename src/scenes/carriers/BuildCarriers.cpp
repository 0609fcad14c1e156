/*
 * Adds the carriers that suit the configured tutorial, together with the export point, the
 * helicopters and the manager of speed boosts. Train and truck builders fill in a shared wiring,
 * which is handed to DeliverySystemNew at the end.
 */
#include "core/economy/GameManagerNew.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "production/carriers/ExportPointDesert.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MachinesHandlerNew.h"
#include "progression/boosters/SpeedBoosterManager.h"
#include "scenes/carriers/CarrierParts.h"
#include "scenes/carriers/Carriers.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"

namespace tarnvale {

// Gathers one machine in each of its styles. The handler must be built already, and an id beyond a
// style's list throws.
std::vector<Ref<MachineOperatorNew>> StylesOf(const GameScene& game, Site::Terrain terrain, int dataId) {
    const auto& machines = game.Find<MachinesHandlerNew>();
    const auto& styles = terrain == Site::Terrain::Land     ? machines.landMachineTypes
                         : terrain == Site::Terrain::Desert ? machines.desertMachineTypes
                                                            : machines.waterMachineTypes;
    std::vector<Ref<MachineOperatorNew>> found;
    for (const MachineMetaTypes& style : styles)
        found.emplace_back(style.machineTypeList.at(dataId)->Owner().Get<MachineOperatorNew>());
    return found;
}

// Listens to every style of machine 0, so whichever of them starts first brings the object into
// view.
void ShowWithFirstMachine(const GameScene& game, Site::Terrain terrain, Object& object) {
    object.SetActive(false);
    for (const auto& machine : StylesOf(game, terrain, 0))
        machine->onStarted.Add(object, [&object] { object.SetActive(true); });
}

void BuildCarriers(GameScene& game) {
    game.economy->speedBoosterManager = game.managers.Add<SpeedBoosterManager>(
        {.trailEffectRed = kBoosterTrail, .trailEffectBlue = kTapTrail});

    DeliverySystemWiring delivery{.exportPointDesert = AddExportPoint(game)};
    // The older tutorial's carriers are not given the wiring, so it then holds just the export
    // point.
    if (Platform::Current().config.tutorial == Config::Tutorial::Older) {
        AddPickerTrucks(game);
        AddTrackTrain(game);
    } else {
        AddTrain(game, delivery);
        AddDesertTruck(game, delivery);
    }
    AddHelicopters(game);
    // Moved from here, so the wiring must be complete by this line and not be used after it.
    game.managers.Add<DeliverySystemNew>(std::move(delivery));
}

} // namespace tarnvale
