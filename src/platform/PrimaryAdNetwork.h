#pragma once

#include <functional>
#include <string>

namespace tarnvale {

/// What the primary network knows about one video.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    /// US dollars for one impression.
    double revenue = 0;
};

/// The primary ad mediation network, which holds one rewarded video at a time.
/// Callbacks arrive on the main thread between frames, never inside the call that asked. The network
/// outlives the scene, so a callback must check that its owner is still there.
class PrimaryAdNetwork {
public:
    /// Any of these may be left empty. A video watched to its end reports displayed, revenuePaid,
    /// receivedReward and hidden, in that order.
    struct RewardedHandlers {
        using OnAd = std::function<void(const AdInfo&)>;
        using OnError = std::function<void(const std::string& error)>;

        OnAd loaded{};
        OnError loadFailed{};
        OnError displayFailed{};
        OnAd displayed{};
        OnAd clicked{};
        OnAd hidden{};
        OnAd receivedReward{};
        OnAd revenuePaid{};
    };

    virtual ~PrimaryAdNetwork() = default;

    virtual void Initialize(const std::string& key, std::function<void()> initialized) = 0;
    virtual void SetHasUserConsent(bool given) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    /// Replaces the handlers set before.
    virtual void SetRewardedHandlers(RewardedHandlers handlers) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual void ShowRewarded(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
};

} // namespace tarnvale
