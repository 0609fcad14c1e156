/*
 * Turns the truck's trigger contacts into stops, each run as a sequence on the shared stop logic
 * of its base. The kind of collider decides whether barrels are loaded from a machine, handed to
 * the export point or given to the refinery. Apart from that, it starts the truck for the tutorial
 * and keeps a stored flag that tells whether the tutorial is over.
 */
#include "production/carriers/OilPickerTruckNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/state/Stored.h"
#include "engine/path/PathFollower.h"
#include "production/Contacts.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/carriers/ExportPointDesert.h"
#include "production/refinery/RefineryManager.h"
#include "production/refinery/RefineryStorageNew.h"
#include "production/storages/MachineBarrelStorageNew.h"
#include "screen/camera/CameraController.h"
#include "screen/tutorial/GameTutorialNew.h"

#include <utility>

namespace tarnvale {
namespace {

const StoredFlag kTruckTutorialDone{"IsTruckTutorial"};

} // namespace

Sequence OilPickerTruckNew::WaitForUnLoadingExportPoint() {
    return StopFor(pickerStorage->countIndex,
                   [this] { DeliverySystemNew::Instance->exportPointDesert->AddBarrel(*pickerStorage); });
}

Sequence OilPickerTruckNew::WaitForUnLoadingOnRefineryStorage() {
    return StopFor(pickerStorage->countIndex, [this] {
        // The count was taken as the stop began, so the storage may give nothing by now, and that
        // turn then passes without a delivery.
        if (const Object* start = pickerStorage->RemoveBarrel())
            RefineryManager::Instance->refineryStorage->GiveTruck(*start);
    });
}

void OilPickerTruckNew::StartTutorial() {
    // The flag is set and tested in one step, so a second call neither restarts the path nor hides
    // the hint again.
    if (std::exchange(_isPlayingTutorial, true))
        return;
    splineController->Play();
    if (GameTutorialNew::Instance)
        GameTutorialNew::Instance->HideTapTutorial();
}

void OilPickerTruckNew::StartCameraFollow() {
    GameManagerNew::Instance->cameraController->isCameraFollowing = true;
}

void OilPickerTruckNew::TruckTutorialDone() {
    kTruckTutorialDone.Set(true);
}

bool OilPickerTruckNew::IsTruckTutorialIsDone() {
    return kTruckTutorialDone.Get();
}

void OilPickerTruckNew::StopMe() {
    splineController->Stop();
    Owner().SetActive(false);
}

void OilPickerTruckNew::OnTriggerEnter(Collider& other) {
    if (!splineController->IsPlaying())
        return;
    if (auto* storage = MachineBarrelStorageNew::Behind(other)) {
        // Set before `WaitForLoading()` reads it. The sequence keeps its own reference, so a later
        // contact can't redirect a stop under way.
        _machinesStorage = storage;
        Run(WaitForLoading());
    } else if (other.tag == kExportPointTag && !isLandTruck) {
        Run(WaitForUnLoadingExportPoint());
    } else if (other.tag == kRefineryStorageTag) {
        Run(WaitForUnLoadingOnRefineryStorage());
    }
}

} // namespace tarnvale
