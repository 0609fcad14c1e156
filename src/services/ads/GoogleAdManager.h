#pragma once

#include "engine/scene/Component.h"
#include "platform/SecondAdNetwork.h"
#include "services/ads/RewardButton.h"

namespace tarnvale {

struct GoogleAdManagerWiring {
    /// Asks for the network's public test unit instead of ours.
    bool isDebugBuild = false;
    bool openAdInspector = false;
};

/// Drives the second ad network: keeps one rewarded video loaded and shows it when the ad coordinator asks.
/// It goes with its scene, while the network is started once in a launch.
class GoogleAdManager : public Wired<GoogleAdManagerWiring> {
public:
    using Wired::Wired;

    static inline Ref<GoogleAdManager> instance;

    /// It holds a loaded video.
    bool trelmAdmobRvLoaded = false;

    void LoadAdmobRewardedAd();
    /// For the coordinator's current button. With no video that can be shown, nothing happens.
    void ShowRewardedAdAdmob();

    void OnCreate() override;
    void OnStart() override;

private:
    void Initialize();
    void OnInitialized(const std::optional<SecondAdNetwork::AdapterStates>& adapters);
    void OnLoaded(std::unique_ptr<RewardedAd> ad, const std::string& error);
    /// Makes the reward buttons available, in a moment.
    void ToInvokeAdmobRewarded();
    void OnRewardEarned();
    void OnAdRevenuePaidEventAdmob(const AdValue& adValue) const;
    Sequence AdClosedLogic();
    Sequence AdContentFailedLogic();
    void PriorityLoadAdmobRewarded();
    const std::string& RewardedUnit() const;

    std::unique_ptr<RewardedAd> _admobrewardedAd;
    /// Kept apart from the next video until that one shows, since its reward may come after its close.
    std::unique_ptr<RewardedAd> shownAd;
    Ref<RewardButton> askedBy;
    bool isShowing = false;
    /// The video that is showing has earned its reward.
    bool rewardInitialized = false;
};

} // namespace tarnvale
