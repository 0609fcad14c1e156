/*
 * Turns a kind into its name by using its value as an index, so the table must keep the enum's
 * order; the reserved entry fills 15 and leaves DoubleProfit at 16.
 */
#include "progression/achievements/AchievementType.h"

#include <array>

namespace tarnvale {

std::string_view NameOf(AchievementType type) {
    static constexpr std::array kNames{
        "LandMachine",    "DesertMachine", "WaterMachine",  "TotalMachines",   "DailyReward",  "AchieveLevel",
        "FillingStation", "SuperBooster",  "GoldenBooster", "SpeedBooster",    "VipReward",    "SpeedLevel",
        "ProfitLevel",    "GemsFromShop",  "SpendGems",     "" /* reserved */, "DoubleProfit",
    };
    return kNames.at(static_cast<std::size_t>(type));
}

} // namespace tarnvale
