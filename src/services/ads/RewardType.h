#pragma once

#include <string>

namespace tarnvale::inline Sdks_Integration {

/// What a rewarded video is watched for.
enum class RewardType {
    level_up_x5,
    double_profit,
    free_gems,
    vip_bonus,
    super_bonus,
    golden_bonus,
    speed_bonus,
    offline_bonus,
    profit_upgrade,
    speed_upgrade,
    hiring_upgrade,
    prestige_reward,
    silver_chest,
    golden_chest,
};

/// As it is spelled above, which is also its placement in analytics.
std::string NameOf(RewardType type);

} // namespace tarnvale::inline Sdks_Integration
