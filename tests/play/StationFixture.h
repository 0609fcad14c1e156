#pragma once

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Scenes.h"
#include "play/GameFixture.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PatrolStation.h"
#include "production/stations/PsUnLocker.h"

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
    void StartPriced(Values stored = {}) {
        stored.emplace("AbTestIsSet", 1);
        Start(Preset::Played, stored);
        player.Wait(1.1);
    }

    static void SetBalance(double amount) {
        GameManagerNew::Instance->totalMoney = {};
        GiveMoney(amount);
    }
};

} // namespace tarnvale
