#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Object.h"
#include "production/machines/MachineType.h"
#include "scenes/site/SiteLayout.h"

#include <string>

namespace tarnvale {

struct GameScene;
class MachineBarrelStorageNew;
class MachineLocker;
class ParticleSystem;
class SuperMachineOperatorNew;

/// What the styles of one plot's machine have in common.
struct MachinePlace {
    const GameScene& game;
    const Site::MachinePlot& plot;
    Object& parent;
    /// Such as "land.1".
    std::string name;
    /// Its number on its terrain, from 0.
    int dataId;
    MaterialPtr oil;
    Ref<Object> cameraFocus = {};
    Ref<SuperMachineOperatorNew> superMachine = {};
};

/// The picture of a terrain's machine in one of its styles.
std::string MachineIcon(MachineType type, int style);

/// Each of these is switched off until it is wanted.
MachineLocker& AddMachine(const MachinePlace& place, int style);
/// Barrels are thrown into it from `start`.
MachineBarrelStorageNew& AddMachineStorage(const MachinePlace& place, Object& start, Color trim);
SuperMachineOperatorNew& AddSuperMachine(const MachinePlace& place);

/// A fountain of oil, 1 being a machine's usual size.
ParticleSystem& AddOilSpurt(Object& nozzle, MaterialPtr oil, float size);

} // namespace tarnvale
