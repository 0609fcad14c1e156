#pragma once

#include <string_view>

namespace tarnvale {

/// What an achievement counts. Progress is always reported as the current value, never as an increment.
enum class AchievementType {
    LandMachine,
    DesertMachine,
    WaterMachine,
    TotalMachines,
    DailyReward,
    /// Nothing reports this one.
    AchieveLevel,
    FillingStation,
    SuperBooster,
    GoldenBooster,
    SpeedBooster,
    VipReward,
    SpeedLevel,
    ProfitLevel,
    GemsFromShop,
    /// The gems of one purchase.
    SpendGems,
    DoubleProfit = 16,
};

std::string_view NameOf(AchievementType type);

} // namespace tarnvale
