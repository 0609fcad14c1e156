/*
 * Turns a reward type into its analytics name by using the enumerator's position as an index, so
 * the table has to follow the enum's order: free_gems is 2 and gives the third entry.
 */
#include "services/ads/RewardType.h"

#include <array>

namespace tarnvale::inline Sdks_Integration {

std::string NameOf(RewardType type) {
    static constexpr std::array kNames{"level_up_x5",    "double_profit", "free_gems",      "vip_bonus",
                                       "super_bonus",    "golden_bonus",  "speed_bonus",    "offline_bonus",
                                       "profit_upgrade", "speed_upgrade", "hiring_upgrade", "prestige_reward",
                                       "silver_chest",   "golden_chest"};
    // A value past the end of the table throws std::out_of_range.
    return kNames.at(static_cast<std::size_t>(type));
}

} // namespace tarnvale::inline Sdks_Integration
