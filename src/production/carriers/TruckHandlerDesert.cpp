/*
 * Unloads the truck's wagons when it meets the export point, and switches their triggers back on
 * for the next lap.
 */
#include "production/carriers/TruckHandlerDesert.h"

#include "production/Contacts.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/carriers/ExportPointDesert.h"
#include "production/storages/BoggyStorageNew.h"

namespace tarnvale {

void TruckHandlerDesert::OnTriggerEnter(Collider& other) {
    if (other.tag != kExportPointTag)
        return;
    Run(WaitForUnLoadingOnExportPoint());
    EnableWagonTriggers();
}

void TruckHandlerDesert::UnloadBarrel(BoggyStorageNew& wagon) {
    // A full depot doesn't hold the truck up: the barrel leaves the wagon all the same.
    DeliverySystemNew::Instance->exportPointDesert->AddBarrel(wagon);
}

} // namespace tarnvale
