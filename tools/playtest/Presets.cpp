/*
 * Fills a store with the keys of a game already under way, so that play can start further on. Each
 * preset begins with WritePlayed, and the two larger ones then write a Growth over it.
 */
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

/// What the upgrades come to when all three are at one level.
struct Growth {
    int playerLevel;
    int upgradeLevel;
    float speed;
    float canSpeed;
    double earning;
    float priceFactor;
    double price;
    std::size_t stations;
};
constexpr Growth kMiddle{9, 18, 3.7f, 8.1f, 840, 9.7f, 115'000, 3};
constexpr Growth kFull{20, 38, 5.7f, 14.1f, 1240, 7.7f, 460'000, 12};

// Must follow WritePlayed, since both set CurrentLevel and the later value stands: 9 for kMiddle,
// not 1.
void WriteGrowth(const Growth& growth, Store& store) {
    store.SetInt("IsFirstTimeStart", 1);
    store.SetInt("CurrentLevel", growth.playerLevel);
    store.SetInt("TotalEmployeesUnlocked", growth.upgradeLevel);
    store.SetFloat("EmployeeCurrentSpeed", growth.speed);
    store.SetFloat("patrolCaneMoveSpeedrefinery", growth.canSpeed);
    store.SetString("EmployeeCurrentEarningAmount", Money(growth.earning).ToJson());
    // The name goes into the middle of each key: "Speed" gives MultiplyFactorSpeedIndex and
    // EmployeeSpeedUpgradeAmount.
    for (const std::string upgrade : {"Speed", "Count", "Earning"}) {
        store.SetInt("MultiplyFactor" + upgrade + "Index", growth.upgradeLevel);
        store.SetFloat("TimeToUpgradetimeToUpdate" + upgrade + "Factor", growth.priceFactor);
        store.SetString("Employee" + upgrade + "UpgradeAmount", Money(growth.price).ToJson());
    }
    // Buys from the front of the list, so stations are owned without gaps. A count beyond the list
    // makes at() throw.
    for (std::size_t i = 0; i < growth.stations; ++i)
        Buy(store, Site::Stations().at(i));
}

} // namespace

Preset PresetNamed(std::string_view name) {
    return name == "full" ? Preset::Full : Preset::Played;
}

void WritePreset(Preset preset, Store& store) {
    WritePlayed(store);
    if (preset != Preset::Played)
        WriteGrowth(preset == Preset::Full ? kFull : kMiddle, store);
}

} // namespace tarnvale
