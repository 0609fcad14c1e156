/*
 * Counts the barrels of a site in two ways and compares them: those made by the yards and super
 * machines, and those found in storages, at the desert export point, at the refinery and at the
 * stations. The constructor collects the components once; the counts are then summed afresh at
 * each call, from them and from the singletons.
 */
#pragma once

#include "engine/scene/Object.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/carriers/ExportPointDesert.h"
#include "production/machines/SuperMachineOperatorNew.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PatrolStation.h"
#include "production/storages/BoggyStorageNew.h"
#include "production/storages/MachineBarrelStorageNew.h"

#include <gtest/gtest.h>

namespace tarnvale {

/// Accounts for every barrel of a site that has been built.
class Ledger {
public:
    // Keeps plain pointers and never looks again, so build the whole site first and keep it alive
    // as long as the ledger.
    explicit Ledger(Object& site)
        : yards(site.GetAll<MachineBarrelStorageNew>()),
          superMachines(site.GetAll<SuperMachineOperatorNew>()), storages(site.GetAll<StorageNew>()),
          wagons(site.GetAll<BoggyStorageNew>()), stations(site.GetAll<PatrolStation>()) {}

    std::int64_t Made() const {
        return Total(yards, &MachineBarrelStorageNew::BarrelsReceived) +
               Total(superMachines, &SuperMachineOperatorNew::BarrelsThrown);
    }

    std::int64_t Sold() const { return Total(stations, &PatrolStation::UnitsSold); }

    /// In the air over the refinery, in its stock, on a belt, at a pump or sold.
    std::int64_t Delivered() const {
        // The Instance pointers of the refinery and the barrel system must be set by now.
        const RefineryManager& refinery = *RefineryManager::Instance;
        return BarrelsSystemNew::Instance->BarrelsBoundForRefinery() + refinery.storageCount +
               refinery.CansOnStoragePath() + Total(stations, &PatrolStation::CansOnBelt) +
               Total(stations, &PatrolStation::currentStorage) + Sold();
    }

    /// No barrel is lost or made up, and the two rows of wagons know what they hold.
    testing::AssertionResult Balances() const {
        const DeliverySystemNew& delivery = *DeliverySystemNew::Instance;
        // A barrel must be in exactly one of these terms at a time. With 10 made, 4 in storages, 1
        // dropped and 5 delivered balance; a new place where barrels can rest needs a term of its
        // own.
        const std::int64_t found = Total(storages, &StorageNew::countIndex) +
                                   delivery.exportPointDesert->BarrelsDropped() + Delivered();
        if (found != Made())
            return testing::AssertionFailure() << Made() << " barrels made, " << found << " found";
        // The delivery system keeps its own tallies of the two rows, so a load that changed only
        // one side shows here even if no barrel is missing.
        const std::int64_t carried = Total(wagons, &StorageNew::countIndex);
        if (const int counted = delivery.BarrelsOnTrain() + delivery.currentDesertCapacity;
            counted != carried)
            return testing::AssertionFailure() << carried << " barrels on wagons, " << counted << " counted";
        return testing::AssertionSuccess();
    }

    /// Over pointers or references.
    template <class All, class Value>
    static std::int64_t Total(const All& all, Value value) {
        // std::invoke takes a data member such as countIndex as well as a method such as
        // UnitsSold.
        std::int64_t sum = 0;
        for (const auto& each : all)
            sum += std::invoke(value, *each);
        return sum;
    }

private:
    std::vector<MachineBarrelStorageNew*> yards;
    std::vector<SuperMachineOperatorNew*> superMachines;
    std::vector<StorageNew*> storages;
    std::vector<BoggyStorageNew*> wagons;
    std::vector<PatrolStation*> stations;
};

} // namespace tarnvale
