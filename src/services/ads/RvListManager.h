#pragma once

#include "engine/scene/Component.h"
#include "services/ads/RewardButton.h"

#include <vector>

namespace tarnvale {

struct RvListManagerWiring {
    /// The timed bonus goes by the first one. Buttons may be added until the first frame.
    std::vector<Ref<RewardButton>> myRewardedList = {};
    /// The double-profit offer's button, listed only while that offer is in play.
    Ref<RewardButton> permanentBonus = {};
};

/// Hands the game scene's reward buttons to the ad coordinator.
class RvListManager : public Wired<RvListManagerWiring> {
public:
    using Wired::Wired;

    void OnStart() override;
};

} // namespace tarnvale
