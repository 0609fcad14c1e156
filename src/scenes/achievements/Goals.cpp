#include "scenes/achievements/Goals.h"

#include <map>

namespace tarnvale {
namespace {

using enum AchievementType;

/// For a goal to which the tuning gives none.
constexpr int kReward = 2;

struct Wording {
    const char* icon;
    const char* before;
    /// After a target of one, and after any other.
    const char* afterOne;
    const char* afterMany;
};

const std::map<AchievementType, Wording> kWordings{
    {LandMachine, {"machine-land-0", "Run", "pump jack", "pump jacks"}},
    {DesertMachine, {"machine-sand-0", "Run", "desert derrick", "desert derricks"}},
    {WaterMachine, {"machine-water-0", "Run", "sea platform", "sea platforms"}},
    {TotalMachines, {"upgrade-capacity", "Build", "machine", "machines"}},
    {DailyReward, {"calendar", "Claim", "daily reward", "daily rewards"}},
    {FillingStation, {"station", "Open", "fuel station", "fuel stations"}},
    {SuperBooster, {"bonus-super", "Use", "super bonus", "super bonuses"}},
    {GoldenBooster, {"bonus-golden", "Use", "golden bonus", "golden bonuses"}},
    {SpeedBooster, {"bonus-speed", "Use", "speed bonus", "speed bonuses"}},
    {VipReward, {"vip", "Accept", "VIP offer", "VIP offers"}},
    {SpeedLevel, {"upgrade-speed", "Reach speed level", "", ""}},
    {ProfitLevel, {"upgrade-profit", "Reach profit level", "", ""}},
    {GemsFromShop, {"gems", "Get", "gem from shop videos", "gems from shop videos"}},
    {SpendGems, {"shop", "Spend", "gem in one purchase", "gems in one purchase"}},
};

struct Goal {
    AchievementType type;
    int target;
};

// The targets are the tuning's defaults. The site has 4 machines a terrain and 12 stations, the calendar 7
// days, speed ends at level 41 and the dearest purchase is 150 gems: larger targets need the other kinds.
constexpr Goal kGoals[] = {
    {DesertMachine, 1},  {VipReward, 1},       {TotalMachines, 3},   {SpeedBooster, 1},   {GoldenBooster, 1},
    {SuperBooster, 1},   {FillingStation, 3},  {VipReward, 3},       {SpeedBooster, 3},   {LandMachine, 3},
    {DesertMachine, 3},  {SpeedLevel, 5},      {TotalMachines, 5},   {ProfitLevel, 10},   {SpeedLevel, 20},
    {DailyReward, 2},    {FillingStation, 7},  {GemsFromShop, 15},   {WaterMachine, 3},   {DailyReward, 5},
    {SpendGems, 25},     {ProfitLevel, 25},    {GemsFromShop, 100},  {GemsFromShop, 500}, {GoldenBooster, 3},
    {TotalMachines, 10}, {SpeedBooster, 15},   {ProfitLevel, 50},    {SpendGems, 100},    {ProfitLevel, 100},
    {ProfitLevel, 500},  {GoldenBooster, 15},  {SuperBooster, 3},    {SuperBooster, 100}, {VipReward, 200},
    {SpeedBooster, 200}, {GemsFromShop, 2500}, {GemsFromShop, 1000}, {DailyReward, 7},
};

} // namespace

Achievements AllAchievements() {
    Achievements all;
    for (const auto [type, target] : kGoals) {
        const Wording& words = kWordings.at(type);
        all.myAchievements.push_back(
            {type, kReward, target, words.before, target == 1 ? words.afterOne : words.afterMany});
    }
    return all;
}

Sprite IconOf(AchievementType type) {
    return kWordings.at(type).icon;
}

} // namespace tarnvale
