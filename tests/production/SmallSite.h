#pragma once

#include "core/state/TutorialStep.h"
#include "engine/animation/Animator.h"
#include "engine/path/PathFollower.h"
#include "engine/path/PathTrain.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/carriers/ExportPointDesert.h"
#include "production/carriers/TrainHandlerNew.h"
#include "production/carriers/TruckHandlerDesert.h"
#include "production/carriers/WaterPicker.h"
#include "production/customers/NewVehicleScript.h"
#include "production/machines/MachineLocker.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MachinesHandlerNew.h"
#include "production/machines/MoneyIncreamentNew.h"
#include "production/machines/SuperMachineOperatorNew.h"
#include "production/refinery/RefineryManager.h"
#include "production/refinery/RefineryStorageNew.h"
#include "production/stations/PatrolStation.h"
#include "production/stations/PsUnLocker.h"
#include "production/stations/TapToUnlock.h"
#include "production/storages/BoggyStorageNew.h"
#include "production/storages/MachineBarrelStorageNew.h"
#include "production/storages/PickerStorageNew.h"
#include "support/Ledger.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {

/// The whole production chain with nothing to look at: two plots on each terrain in two styles, the three
/// carriers, the refinery and four stations. Its pools are small, so that they wrap all the time.
class SmallSite : public MainScreenFixture {
protected:
    /// Up to the first frame, for a player who is past the tutorial.
    void LaunchSite(int tutorialStep = TutorialStep::kCompleted);

    static MachinesHandlerNew& Machines() { return *MachinesHandlerNew::Instance; }
    static RefineryManager& Refinery() { return *RefineryManager::Instance; }
    static DeliverySystemNew& Delivery() { return *DeliverySystemNew::Instance; }
    /// By its place in the unlock order.
    static MachineOperatorNew& Machine(int index) {
        return *Machines().allLockers[index]->Owner().Get<MachineOperatorNew>();
    }
    /// "first", "land", "sand" or "water".
    static PsUnLocker& Unlocker(const std::string& name) { return *Root().Find(name)->Get<PsUnLocker>(); }

    static void StartAllMachines();
    static void OpenAllStations();

    /// Adds something up over all components of a kind.
    template <class T, class Value>
    static std::int64_t Sum(Value value) {
        return Ledger::Total(Root().GetAll<T>(), value);
    }
};

} // namespace tarnvale
