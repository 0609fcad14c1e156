#pragma once

#include "play/GameFixture.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PatrolStation.h"
#include "production/stations/PsUnLocker.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {

/// The whole game, with a view of its refinery and stations.
class StationFixture : public GameFixture {
protected:
    static RefineryManager& Refinery() { return *RefineryManager::Instance; }
    static PsUnLocker& Unlocker(std::string_view name) {
        return *Scenes::Current().Root().Find(name)->Get<PsUnLocker>();
    }
    static PatrolStation& Station(std::string_view name) { return *Unlocker(name).patrolStation; }
    static bool IsOnSale(const std::string& name) { return !TextOf(name + ".price").empty(); }

    /// Just after the tutorial, with the built-in tuning, once the stations have their prices.
    void StartPriced(const Values& stored = {}) {
        Start(Preset::Played, Tuned(stored));
        player.Wait(1.1);
    }

    /// These values, and every station bought.
    static Values AllOpen(Values stored = {}) {
        for (const Site::StationPlan& plan : Site::Stations())
            stored.emplace("IsPsUnlocked" + std::string(plan.name), 1);
        return stored;
    }
};

} // namespace tarnvale
