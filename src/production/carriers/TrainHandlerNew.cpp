/*
 * Shares the export point's barrels out among the idle wagons, and supplies the refinery's side of
 * the unloading that the base class runs. A contact with the export point starts the loading, and
 * one with the refinery starts the unloading and switches the wagon triggers back on.
 * `currentBarrelsCount` limits what the train takes on.
 */
#include "production/carriers/TrainHandlerNew.h"

#include "core/economy/GameManagerNew.h"
#include "production/Contacts.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/carriers/ExportPointDesert.h"
#include "production/refinery/RefineryManager.h"
#include "production/refinery/RefineryStorageNew.h"
#include "production/storages/BoggyStorageNew.h"
#include "screen/camera/CameraController.h"
#include "screen/tutorial/GameTutorialLatest.h"

#include <algorithm>

namespace tarnvale {

void TrainHandlerNew::WaitForLoadingFromExportPoint() {
    const DeliverySystemNew& delivery = *DeliverySystemNew::Instance;
    if (delivery.IsTrainFull())
        return;
    // With room for 60, 25 aboard and 30 at the depot, `left` is min(35, 30) = 30. At 20 to a
    // wagon, the first idle one gets 20 and the next 10.
    int left = std::min(delivery.MaxLandPickersCapacity() - currentBarrelsCount,
                        delivery.exportPointDesert->countIndex);
    for (const auto& wagon : boggyStorages) {
        if (left == 0 || wagon->IsActive())
            continue;
        const int share = std::min(left, boggyMaxShowBarrels);
        wagon->Run(wagon->AddBarrelsFromExportPoint(delivery.exportPointDesert, share));
        left -= share;
    }
}

void TrainHandlerNew::OnTriggerEnter(Collider& other) {
    if (other.tag == kExportPointTag) {
        WaitForLoadingFromExportPoint();
    } else if (other.tag == kRefineryStorageTag) {
        Run(WaitForUnLoadingOnRefineryStorage());
        EnableWagonTriggers();
    }
}

/// Only the barrels that show are flown over; the rest go straight into the stock.
void TrainHandlerNew::BeginUnloading(BoggyStorageNew& wagon) {
    // A wagon with 26 barrels and 20 slots sends 6 ahead. The count has to drop here, because
    // `UnloadWagons()` reads it next to learn how many barrels to fly over.
    const int unseen = wagon.countIndex - wagon.SlotCount();
    if (unseen <= 0)
        return;
    RefineryManager::Instance->UpdateStorageInstant(unseen);
    wagon.countIndex -= unseen;
    currentBarrelsCount -= unseen;
}

void TrainHandlerNew::UnloadBarrel(BoggyStorageNew& wagon) {
    RefineryManager::Instance->refineryStorage->GiveTrain(wagon);
}

void TrainHandlerNew::FinishUnloading() {
    if (GameTutorialLatest::Instance && GameManagerNew::Instance->cameraController->isCameraFollowing)
        GameTutorialLatest::Instance->TrainReachedAtRefinery();
}

} // namespace tarnvale
