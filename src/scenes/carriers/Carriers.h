#pragma once

#include "production/carriers/DeliverySystemNew.h"
#include "scenes/site/SiteLayout.h"

#include <vector>

namespace tarnvale {

struct GameScene;
class MachineOperatorNew;

/// These enter what they build in the delivery system's wiring.
void AddTrain(const GameScene& game, DeliverySystemWiring& delivery);
void AddDesertTruck(const GameScene& game, DeliverySystemWiring& delivery);

/// It is only for show until a loop is led past it.
ExportPointDesert& AddExportPoint(const GameScene& game);
void AddExportStop(ExportPointDesert& exportPoint, const Path& loop);
void AddHelicopters(const GameScene& game);

/// On the older tutorial's site these take the place of the train and the desert truck.
void AddPickerTrucks(const GameScene& game);
void AddTrackTrain(const GameScene& game);

/// The machine of one plot, in each of its styles.
std::vector<Ref<MachineOperatorNew>> StylesOf(const GameScene& game, Site::Terrain terrain, int dataId);
/// Switches an object off until the first machine of a terrain starts.
void ShowWithFirstMachine(const GameScene& game, Site::Terrain terrain, Object& object);

} // namespace tarnvale
