/*
 * Runs the second network's rewarded videos in a loop of loading, showing and loading again. After
 * a short delay at scene start it passes on consent and requests the network, whose start callback
 * loads the first video. A loaded video raises flags here and in the coordinator, and showing one
 * moves it out of the loading slot. Closing or failing lowers those flags and schedules the next
 * load. The reward may come before or after the close, so the button that asked is kept here until
 * the next showing.
 */
#include "services/ads/GoogleAdManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Global.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ServiceCallback.h"
#include "services/ads/AdRevenueEvents.h"
#include "services/ads/AdsManager.h"

namespace tarnvale {
namespace {

constexpr float kStartDelay = 2;
constexpr float kReloadDelay = 2;
constexpr float kButtonCheckDelay = 2;
/// The network reports money in millionths.
constexpr float kRevenueDividerValue = 1'000'000;

/// Set from the request on, and cleared again if the network fails to start.
Global<bool> _isInitialized;

SecondAdNetwork& Second() {
    return Platform::Current().secondAds;
}

void PassConsentToAdapters() {
    using Adapter = SecondAdNetwork::Adapter;
    Second().SetConsentGiven(Adapter::First, true);
    Second().SetMetadata(Adapter::First, "do_not_sell", "true");

    Second().SetCcpaString(Adapter::Second, "");
    Second().SetConsentGiven(Adapter::Second, true);
    Second().SetGdprConsentString(Adapter::Second, "xeHECWXhvyzbaKagsyu");
    Second().SetCcpaString(Adapter::Second, "ajVLJZSgstgzoZvkdbs");

    Second().SetGdprRequired(Adapter::Third, true);
    Second().SetGdprConsentString(Adapter::Third, "doZpbehzoZwzycmbWhfbwl");
}

void OpenAdmobInspector() {
    Second().OpenInspector(
        [](const std::string& error) { Log::Info("Ad inspector: {}", error.empty() ? "closed" : error); });
}

} // namespace

void GoogleAdManager::LoadAdmobRewardedAd() {
    // While a video is showing this flag is still set, so no second one is requested until the
    // close or a failure clears it.
    if (trelmAdmobRvLoaded)
        return;
    _admobrewardedAd.reset();
    Second().LoadRewarded(RewardedUnit(), ServiceCallback(*this, [this](std::unique_ptr<RewardedAd> ad,
                                                                        const std::string& error) {
                              OnLoaded(std::move(ad), error);
                          }));
}

void GoogleAdManager::ShowRewardedAdAdmob() {
    if (isShowing || !trelmAdmobRvLoaded || !_admobrewardedAd || !_admobrewardedAd->CanShow())
        return;
    isShowing = true;
    // The coordinator's current button can change before the reward comes, so the one that asked
    // is kept with the showing.
    askedBy = AdsManager::instance->currentRewardedButton;
    shownAd = std::move(_admobrewardedAd);
    shownAd->Show(ServiceCallback(*this, &GoogleAdManager::OnRewardEarned));
}

void GoogleAdManager::OnCreate() {
    if (!instance)
        instance = this;
}

void GoogleAdManager::OnStart() {
    if (AdsManager::instance)
        After(kStartDelay, [this] { Initialize(); });
}

void GoogleAdManager::Initialize() {
    PassConsentToAdapters();
    // The exchange marks the network as requested before the call, so another component of this
    // class in the same launch passes consent again but does not start the network twice.
    if (!std::exchange(*_isInitialized, true))
        Second().Initialize(ServiceCallback(*this, &GoogleAdManager::OnInitialized));
}

void GoogleAdManager::OnInitialized(const std::optional<SecondAdNetwork::AdapterStates>& adapters) {
    if (!adapters) {
        // With the flag down, the next Initialize can ask again; this component does not retry by
        // itself.
        _isInitialized = false;
        return Log::Error("The second ad network did not start");
    }
    for (const auto& [name, state] : *adapters)
        Log::Info("Ad adapter {}: {}", name, state);
    LoadAdmobRewardedAd();
    if (openAdInspector)
        OpenAdmobInspector();
}

void GoogleAdManager::OnLoaded(std::unique_ptr<RewardedAd> ad, const std::string& error) {
    if (!ad)
        return Log::Error("The second ad network loaded no video: {}", error);
    _admobrewardedAd = std::move(ad);
    trelmAdmobRvLoaded = AdsManager::instance->_isAdLoaded = true;
    ToInvokeAdmobRewarded();
    _admobrewardedAd->SetHandlers({
        .paid = ServiceCallback(*this, &GoogleAdManager::OnAdRevenuePaidEventAdmob),
        .opened = ServiceCallback(*this, [] { AudioSource::PauseAll(true); }),
        .closed = ServiceCallback(*this, [this] { Run(AdClosedLogic()); }),
        .failed = ServiceCallback(*this, [this](const std::string&) { Run(AdContentFailedLogic()); }),
    });
}

void GoogleAdManager::ToInvokeAdmobRewarded() {
    After(kButtonCheckDelay, [] { AdsManager::instance->CheckButtonsStatus(); });
}

// A reward during the showing is only noted, and AdClosedLogic grants it once the video is gone.
// One that comes after the close finds isShowing false and goes straight to the button.
void GoogleAdManager::OnRewardEarned() {
    if (isShowing)
        rewardInitialized = true;
    else
        AdsManager::instance->OnRewardedAdFinishied(askedBy);
}

void GoogleAdManager::OnAdRevenuePaidEventAdmob(const AdValue& adValue) const {
    if (adValue.micros <= 0)
        return;
    // An impression of 2500 micros is worth 0.0025, and times 1000 below that gives 2.5 per
    // thousand impressions, the unit ReportEcpm takes.
    const float value = static_cast<float>(adValue.micros) / kRevenueDividerValue;
    AdRevenueEvents::SendForSecond(RewardedUnit(), value, adValue.currencyCode);
    AdsManager& coordinator = *AdsManager::instance;
    coordinator.ReportEcpm(value * 1000, "admob_high_rv", "admob_low_rv");
    coordinator.rVRevenueAdmob = value;
    coordinator.SaveRevenue();
}

Sequence GoogleAdManager::AdClosedLogic() {
    trelmAdmobRvLoaded = false;
    // A reward reported during this wait still finds isShowing set, so it is noted in time for the
    // check at the end.
    co_await EndOfFrame();
    isShowing = false;
    AudioSource::PauseAll(false);
    AdsManager::instance->_isAdLoaded = false;
    PriorityLoadAdmobRewarded();
    // Reading and clearing the note together keeps one reward from being granted again at the next
    // close.
    if (std::exchange(rewardInitialized, false))
        AdsManager::instance->OnRewardedAdFinishied(askedBy);
}

Sequence GoogleAdManager::AdContentFailedLogic() {
    // Has to fall before the delayed load, which returns at once while it is set.
    trelmAdmobRvLoaded = false;
    co_await EndOfFrame();
    isShowing = false;
    AdsManager::instance->_isAdLoaded = false;
    AdsManager::instance->CheckButtonsStatus();
    PriorityLoadAdmobRewarded();
}

void GoogleAdManager::PriorityLoadAdmobRewarded() {
    After(kReloadDelay, [this] { LoadAdmobRewardedAd(); });
}

const std::string& GoogleAdManager::RewardedUnit() const {
    const Config& config = Platform::Current().config;
    return isDebugBuild ? config.secondTestUnit : config.secondRewardedUnit;
}

} // namespace tarnvale
