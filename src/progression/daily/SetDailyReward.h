/*
 * Ties a calendar card to one fixed reward type, which the calendar pays out through AssignReward.
 */
#pragma once

#include "core/money/Money.h"
#include "engine/scene/Component.h"

namespace tarnvale {

// Declared only, because the calendar's header includes this one.
class DailyRewardManager;

inline namespace BrackwellManagers {

/// The reward on one card of the daily calendar.
class SetDailyReward : public Component {
public:
    // The values index the table of analytics names, so a new type needs a name there at the same
    // position.
    enum class DailyRewardType {
        GetTimeJumpReward,
        Get50GemsReward,
        GetX5SpeedRewardFor15min,
        Get45kCoinsReward,
        GetSuperTruckReward,
        GetX2CoinsEarningRewardFor5min,
        MegaRewardPack,
    };

    explicit SetDailyReward(DailyRewardType state) : state(state) {}

    const DailyRewardType state;

    void AssignReward(DailyRewardManager& calendar) const;
    static void GetGems(int gemsValue);

private:
    static void AssignMegaPack(DailyRewardManager& calendar);
};

} // namespace BrackwellManagers
} // namespace tarnvale
