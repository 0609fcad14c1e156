#include "playtest/Presets.h"

#include "core/money/Money.h"
#include "platform/Store.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {
namespace {

void Buy(Store& store, const Site::StationPlan& station) {
    store.SetInt("IsPsUnlocked" + std::string(station.name), 1);
}

void WritePlayed(Store& store) {
    store.SetInt("TutorialCompleteIndex", 9);
    store.SetInt("ChestTutorialDone", 1);
    store.SetInt("session_count", 1);
    store.SetInt("CurrentLevel", 1);
    store.SetInt("GetDailyRewardIndex", 1);
    store.SetInt("TimerExpire", 1);
    Buy(store, Site::Stations().front());
}

void WriteFull(Store& store) {
    constexpr int kLevel = 38;
    store.SetInt("IsFirstTimeStart", 1);
    store.SetInt("CurrentLevel", 20);
    store.SetInt("TotalEmployeesUnlocked", kLevel);
    store.SetFloat("EmployeeCurrentSpeed", 5.7f);
    store.SetFloat("patrolCaneMoveSpeedrefinery", 14.1f);
    store.SetString("EmployeeCurrentEarningAmount", Money(1240).ToJson());
    for (const std::string upgrade : {"Speed", "Count", "Earning"}) {
        store.SetInt("MultiplyFactor" + upgrade + "Index", kLevel);
        store.SetFloat("TimeToUpgradetimeToUpdate" + upgrade + "Factor", 7.7f);
        store.SetString("Employee" + upgrade + "UpgradeAmount", Money(460'000).ToJson());
    }
    for (const Site::StationPlan& station : Site::Stations())
        Buy(store, station);
}

} // namespace

void WritePreset(Preset preset, Store& store) {
    WritePlayed(store);
    if (preset == Preset::Full)
        WriteFull(store);
}

} // namespace tarnvale
