/*
 * Keeps a rewarded video at hand and passes the reward to the button that asked for it. Once
 * consent is settled the primary network starts, and ShowPopUp sets up the handlers and the first
 * load. From then on the network's callbacks drive the cycle: a load ends, a video is shown and
 * hidden, and the next load is timed. A second network is asked when a primary load is slow, and
 * can be chosen when a video is shown. The loaded flags decide whether the reward buttons are
 * enabled.
 */
#include "services/ads/AdsManager.h"

#include "core/state/Stored.h"
#include "core/time/DateText.h"
#include "core/tuning/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Survivor.h"
#include "engine/time/Time.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/PrimaryAdNetwork.h"
#include "services/ServiceCallback.h"
#include "services/ServicesScene.h"
#include "services/ads/AdRevenueEvents.h"
#include "services/ads/GoogleAdManager.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/consent/Consent.h"

namespace tarnvale {
namespace {

constexpr float kLoadDelay = 1.5f;
constexpr float kButtonRecheckDelay = 1;
/// A primary load that takes this many seconds has the second network load too.
constexpr float kSlowLoad = 10;

const StoredFloat kRvMaxRevenue{"RvMaxRevenue"};
const StoredFloat kInterMaxRevenue{"InterMaxRevenue"};
const StoredFloat kRvAdmobRevenue{"RvAdmobRevenue"};
const StoredFloat kInterAdmobRevenue{"InterAdmobRevenue"};

struct Milestone {
    int videos;
    void (*send)();
};
constexpr Milestone kMilestones[] = {
    {1, AnalyticEvents::LogRewarded_first_Event}, {5, AnalyticEvents::LogRewarded_5th_Event},
    {8, AnalyticEvents::LogRewarded_8th_Event},   {10, AnalyticEvents::LogRewarded_10th_Event},
    {12, AnalyticEvents::LogRewarded_12th_Event}, {15, AnalyticEvents::LogRewarded_15th_Event},
    {20, AnalyticEvents::LogRewarded_20thEvent},  {30, AnalyticEvents::LogRewarded_30thEvent},
};

PrimaryAdNetwork& Primary() {
    return Platform::Current().primaryAds;
}

const std::string& RewardedUnit() {
    return Platform::Current().config.primaryRewardedUnit;
}

// The second network's manager may not exist, which counts as holding no video.
bool SecondHoldsVideo() {
    return GoogleAdManager::instance && GoogleAdManager::instance->trelmAdmobRvLoaded;
}

/// Counts a granted video and reports the milestones that it makes.
void CountReward() {
    Preferences& preferences = Preferences::Instance();
    // The clamp comes before the addition, so a stored -3 counts as 0 and becomes 1, and a huge
    // number cannot overflow.
    const int count = std::clamp(preferences.rewarded_count, 0, kLargestCount) + 1;
    preferences.SetRewarded_count(count);
    for (const Milestone& milestone : kMilestones)
        if (milestone.videos == count)
            milestone.send();

    const double hoursSinceInstall =
        TotalHours(Platform::Current().clock.Now() - DateText::ParseDefault(preferences.launch_date));
    // The stored mark limits this to one sending. At 50 hours and 12 videos the event goes out,
    // and the 13th video finds the mark set. A player who has 15 videos by then no longer
    // qualifies.
    if (hoursSinceInstall >= 48 && count >= 10 && count <= 14 && preferences.rewarded_count_48h == 0) {
        AnalyticEvents::LogRewarded_10th_first_48hEvent();
        preferences.SetRewarded_count_48h(1);
    }
    if (hoursSinceInstall >= 72 && count >= 15 && preferences.rewarded_count_72h == 0) {
        AnalyticEvents::LogRewarded_15th_first_72hEvent();
        preferences.SetRewarded_count_72h(1);
    }
}

} // namespace

void AdsManager::StartNetwork() {
    // The flag is set as it is tested, so the network is initialized once, whether OnStart or the
    // accepted consent comes first.
    if (!std::exchange(isNetworkStarted, true))
        Primary().Initialize(Platform::Current().config.primaryAdKey,
                             ServiceCallback(*this, &AdsManager::ShowPopUp));
}

void AdsManager::GDPRPopupAccepted() {
    Time::SetScale(1);
    Consent::Accept();
    StartNetwork();
    // The network's own callback also leads to ShowPopUp. Running it twice is harmless to the
    // set-up, since the handlers and the services scene each have a flag of their own.
    ShowPopUp();
}

void AdsManager::ShowRewardedVideo(RewardButton& rewardButton) {
    // Remembered because the reward arrives later, through a callback that does not say which
    // button asked.
    currentRewardedButton = rewardButton;
    ShowRewardedAd();
}

void AdsManager::CheckButtonsStatus() {
    const bool hasVideo = maxRvAdLoaded || SecondHoldsVideo();
    for (const Ref<RewardButton>& button : allRewardButtons) {
        if (!button)
            continue; // It went with its scene.
        if (hasVideo)
            button->EnableMe();
        else
            button->DisableMe();
    }
}

// Callers clear maxRvAdLoaded first, as the button check here reads it. The video is counted even
// if the button has gone with its scene.
void AdsManager::OnRewardedAdFinishied(Ref<RewardButton> askedBy) {
    _isAdLoaded = false;
    CheckButtonsStatus();
    if (askedBy)
        askedBy->Rewarded();
    CountReward();
}

void AdsManager::ReportEcpm(double ecpm, const std::string& higherEvent, const std::string& lowerEvent) {
    // Compares with the previous impression, not with a record. An equal value counts as lower:
    // after 4.0, another 4.0 sends the lower event.
    AnalyticEvents::Log_Ecpm_Events(ecpm > ecpmRv ? higherEvent : lowerEvent);
    ecpmRv = ecpm;
}

void AdsManager::SaveRevenue() const {
    kRvMaxRevenue.Set(static_cast<float>(rVRevenueMax));
    kRvAdmobRevenue.Set(static_cast<float>(rVRevenueAdmob));
    // The game shows no interstitials.
    kInterMaxRevenue.Set(0);
    kInterAdmobRevenue.Set(0);
}

void AdsManager::OnCreate() {
    SurviveIfFirst(instance, *this);
}

void AdsManager::OnStart() {
    if (!Consent::IsOwed())
        StartNetwork();
    Platform::Current().device.KeepAwake();
}

void AdsManager::ShowPopUp() {
    // The privacy settings are given to the network before the set-up below can lead to the first
    // ad request.
    Primary().SetHasUserConsent(true);
    Primary().SetIsAgeRestrictedUser(false);
    Primary().SetDoNotSell(false);
    if (!std::exchange(isRewardedSetUp, true))
        InitializeRewardedAds();
    ServicesScene::Load();
}

void AdsManager::InitializeRewardedAds() {
    // The handlers are in place before the first load is timed, so its result cannot be missed.
    Primary().SetRewardedHandlers({
        .loaded = ServiceCallback(*this, &AdsManager::OnRewardedAdLoadedEvent),
        .loadFailed = ServiceCallback(*this, [this](const std::string&) { OnRewardedAdFailedEvent(); }),
        .displayFailed =
            ServiceCallback(*this, [this](const std::string&) { OnRewardedAdFailedToDisplayEvent(); }),
        .displayed = ServiceCallback(*this, [](const AdInfo&) { OnRewardedAdDisplayedEvent(); }),
        .hidden = ServiceCallback(*this, [this](const AdInfo&) { OnRewardedAdDismissedEvent(); }),
        .receivedReward =
            ServiceCallback(*this, [this](const AdInfo&) { OnRewardedAdReceivedRewardEvent(); }),
        .revenuePaid = ServiceCallback(*this, &AdsManager::OnAdRevenuePaidEvent),
    });
    PriorityRewardedLoad();
}

void AdsManager::PriorityRewardedLoad() {
    // The delay also spaces out retries, since a failed load comes back here.
    After(kLoadDelay, [this] { LoadRewardedAd(); });
}

void AdsManager::LoadRewardedAd() {
    // Keeps to one load at a time, and does not replace a video that is ready.
    if (isMaxRvLoading || Primary().IsRewardedReady(RewardedUnit()))
        return;
    isMaxRvLoading = true;
    Primary().LoadRewarded(RewardedUnit());
}

void AdsManager::TimerBaseAdMobCheck() {
    if (!isMaxRvLoading)
        return;
    maxRvLoadingTime += Time::Delta();
    if (maxRvLoadingTime < kSlowLoad)
        return;
    // Starting again from 0 repeats the request: a primary load that lasts 25 seconds asks the
    // second network at about 10 and 20 seconds.
    maxRvLoadingTime = 0;
    if (GoogleAdManager::instance)
        GoogleAdManager::instance->LoadAdmobRewardedAd();
}

void AdsManager::RewardedToggled() {
    // The second network goes first only if its last known revenue is higher and it holds a video.
    // With 0.02 against 0.01 but no video there, the primary one is still tried. If the primary
    // has nothing ready, the second is asked whatever its revenue.
    const bool prefersSecond = rVRevenueAdmob > rVRevenueMax && SecondHoldsVideo();
    if (!prefersSecond && Primary().IsRewardedReady(RewardedUnit())) {
        Primary().ShowRewarded(RewardedUnit());
        AnalyticEvents::LogVideoStartedEvent(NameOf(currentRewardedButton->myRewardType));
    } else if (GoogleAdManager::instance) {
        GoogleAdManager::instance->ShowRewardedAdAdmob();
    }
}

void AdsManager::OnRewardedAdLoadedEvent(const AdInfo& adInfo) {
    EndLoad(true);
    // EndLoad has already updated the buttons. This looks at them once more a second later.
    After(kButtonRecheckDelay, [this] { CheckButtonsStatus(); });
    rVRevenueMax = adInfo.revenue;
    SaveRevenue();
}

void AdsManager::OnRewardedAdFailedEvent() {
    // Must come before the retry, because LoadRewardedAd does nothing while isMaxRvLoading is set.
    EndLoad(false);
    PriorityRewardedLoad();
}

// Both outcomes of a load end here, so the slow-load clock starts from 0 for the next one.
void AdsManager::EndLoad(bool hasVideo) {
    isMaxRvLoading = false;
    maxRvLoadingTime = 0;
    maxRvAdLoaded = _isAdLoaded = hasVideo;
    CheckButtonsStatus();
}

void AdsManager::OnRewardedAdDisplayedEvent() {
    AudioSource::PauseAll(true);
}

void AdsManager::OnRewardedAdDismissedEvent() {
    maxRvAdLoaded = _isAdLoaded = false;
    AudioSource::PauseAll(false);
    CheckButtonsStatus();
    // The video has been used up, so the next load is timed as soon as the player is back.
    PriorityRewardedLoad();
}

void AdsManager::OnRewardedAdReceivedRewardEvent() {
    // Cleared first, so that the button check in the next call no longer counts the video just
    // watched.
    maxRvAdLoaded = false;
    OnRewardedAdFinishied(currentRewardedButton);
}

void AdsManager::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
    AdRevenueEvents::SendForPrimary(adInfo);
    // Revenue is for a single impression, so 0.004 is reported as 4 per thousand.
    ReportEcpm(adInfo.revenue * 1000, "max_high_rv", "max_low_rv");
}

} // namespace tarnvale
