/*
 * Joins the interface that the game calls to the base that does the timing and showing. Its own
 * state is one set of handlers and at most one loaded video.
 */
#pragma once

#include "platform/PrimaryAdNetwork.h"
#include "platform/ads/StandInNetwork.h"

#include <optional>

namespace tarnvale {

/// The stand-in, speaking as the primary network.
class StandInPrimaryNetwork final : public PrimaryAdNetwork, public StandInNetwork {
public:
    explicit StandInPrimaryNetwork(HouseVideo& screen);

    void Initialize(const std::string& key, std::function<void()> initialized) override;
    void SetHasUserConsent(bool given) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetDoNotSell(bool doNotSell) override;

    void SetRewardedHandlers(RewardedHandlers newHandlers) override;
    bool IsRewardedReady(const std::string& adUnitId) const override;
    void LoadRewarded(const std::string& adUnitId) override;
    void ShowRewarded(const std::string& adUnitId) override;

    void ShowMediationDebugger() override;

private:
    // Shared by every load and showing, so replacing them redirects answers still on their way.
    RewardedHandlers handlers;
    // Empty until a load is filled, and again from the moment a showing takes the video.
    std::optional<AdInfo> loaded;
};

} // namespace tarnvale
