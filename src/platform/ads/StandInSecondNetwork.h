#pragma once

#include "platform/SecondAdNetwork.h"
#include "platform/ads/StandInNetwork.h"

namespace tarnvale {

/// The stand-in, speaking as the second network.
class StandInSecondNetwork final : public SecondAdNetwork, public StandInNetwork {
public:
    bool initializationFails = false;
    /// The reward arrives a few frames after the close, as it can from a real network.
    bool rewardAfterClose = false;

    explicit StandInSecondNetwork(HouseVideo& screen);

    void SetConsentGiven(Adapter adapter, bool given) override;
    void SetMetadata(Adapter adapter, const std::string& key, const std::string& value) override;
    void SetGdprRequired(Adapter adapter, bool required) override;
    void SetGdprConsentString(Adapter adapter, const std::string& text) override;
    void SetCcpaString(Adapter adapter, const std::string& text) override;

    void Initialize(OnInitialized initialized) override;
    void LoadRewarded(const std::string& adUnitId, OnLoaded loaded) override;
    void OpenInspector(std::function<void(const std::string& error)> closed) override;

private:
    class Ad;

    /// As "adapter2.ccpa=text".
    void RecordConsent(Adapter adapter, const std::string& name, const std::string& value);
};

} // namespace tarnvale
