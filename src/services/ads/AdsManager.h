#pragma once

#include "engine/scene/Component.h"
#include "services/ads/RewardButton.h"

#include <string>
#include <vector>

namespace tarnvale {

struct AdInfo;

/// Coordinates the rewarded videos: keeps one loading on the primary network, shows from the network that
/// pays more, and hands the reward to the button that asked. It starts nothing while consent is owed.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> instance;

    /// Empty until the game scene hands its buttons over.
    std::vector<Ref<RewardButton>> allRewardButtons;
    Ref<RewardButton> currentRewardedButton;
    /// A video is believed to be loaded on either network.
    bool _isAdLoaded = false;
    /// What the primary network's last loaded video pays, and what the second one's last shown video paid.
    double rVRevenueMax = 0;
    double rVRevenueAdmob = 0;

    /// Starts the primary network, once. The services scene follows when it has started.
    void StartNetwork();
    /// The player accepted one of the older consent dialogs.
    void GDPRPopupAccepted();

    void ShowRewardedVideo(RewardButton& rewardButton);
    /// For the button that asked last.
    void ShowRewardedAd() { RewardedToggled(); }
    /// Enables the reward buttons while either network holds a video, and disables them otherwise.
    void CheckButtonsStatus();
    /// A video of either network has earned its reward, for the button that asked for it.
    void OnRewardedAdFinishied(Ref<RewardButton> askedBy);
    /// Reports whether an impression paid more per thousand than the one before it, on either network.
    void ReportEcpm(double ecpm, const std::string& higherEvent, const std::string& lowerEvent);
    void SaveRevenue() const;

    void OnCreate() override;
    void OnStart() override;
    void Update() override { TimerBaseAdMobCheck(); }

private:
    void ShowPopUp();
    void InitializeRewardedAds();
    void PriorityRewardedLoad();
    void LoadRewardedAd();
    void TimerBaseAdMobCheck();
    void RewardedToggled();

    void OnRewardedAdLoadedEvent(const AdInfo& adInfo);
    void OnRewardedAdFailedEvent();
    void OnRewardedAdFailedToDisplayEvent() { OnRewardedAdFailedEvent(); }
    void EndLoad(bool hasVideo);
    static void OnRewardedAdDisplayedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnAdRevenuePaidEvent(const AdInfo& adInfo);

    bool isNetworkStarted = false;
    bool isRewardedSetUp = false;
    bool isMaxRvLoading = false;
    float maxRvLoadingTime = 0;
    bool maxRvAdLoaded = false;
    double ecpmRv = 0;
};

} // namespace tarnvale
