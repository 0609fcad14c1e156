/*
 * Speaks the primary network's interface on top of the shared loading and showing, and records
 * consent calls as text. A filled load puts its video in a single slot, and showing takes it out
 * again. Handlers are looked up when an answer runs, not when the request is made, so a set
 * installed in between gets the answer.
 */
#include "platform/ads/StandInPrimaryNetwork.h"

#include "platform/Log.h"

#include <utility>

namespace tarnvale {
namespace {

constexpr double kPrimaryRevenue = 0.012;

} // namespace

StandInPrimaryNetwork::StandInPrimaryNetwork(HouseVideo& screen) : StandInNetwork(screen, kPrimaryRevenue) {}

void StandInPrimaryNetwork::Initialize(const std::string&, std::function<void()> initialized) {
    ++requests.initializations;
    PostAfter(kStartSeconds, std::move(initialized));
}

void StandInPrimaryNetwork::SetHasUserConsent(bool given) {
    requests.consent.push_back(fmt::format("userConsent={}", given));
}

void StandInPrimaryNetwork::SetIsAgeRestrictedUser(bool restricted) {
    requests.consent.push_back(fmt::format("ageRestricted={}", restricted));
}

void StandInPrimaryNetwork::SetDoNotSell(bool doNotSell) {
    requests.consent.push_back(fmt::format("doNotSell={}", doNotSell));
}

void StandInPrimaryNetwork::SetRewardedHandlers(RewardedHandlers newHandlers) {
    ++requests.handlerSubscriptions;
    handlers = std::move(newHandlers);
}

bool StandInPrimaryNetwork::IsRewardedReady(const std::string& adUnitId) const {
    // A video loaded for one unit does not make another unit ready.
    return loaded && loaded->adUnitId == adUnitId;
}

void StandInPrimaryNetwork::LoadRewarded(const std::string& adUnitId) {
    Load([this, adUnitId](bool filled) {
        if (!filled)
            return Notify(handlers.loadFailed, kNoFill);
        // The revenue is fixed here, when the load ends, so a later change leaves this video's
        // value as it was.
        const AdInfo ad{.adUnitId = adUnitId,
                        .adFormat = "REWARDED",
                        .networkName = "House",
                        .placement = "",
                        .revenue = revenue};
        // Replaces a video that is still waiting, whatever its unit. A failed load returns earlier
        // and leaves that video in place.
        loaded = ad;
        // Passes the local copy, because the handler may show the video at once and so empty the
        // slot.
        Notify(handlers.loaded, ad);
    });
}

void StandInPrimaryNetwork::ShowRewarded(const std::string& adUnitId) {
    // If the unit is not ready, the slot keeps its video and the showing fails. If it is ready,
    // the video is used up even when the showing then fails because of the behaviour or a busy
    // screen.
    const bool ready = IsRewardedReady(adUnitId);
    const AdInfo ad = ready ? *std::exchange(loaded, std::nullopt) : AdInfo{};
    // Both reports go out in one queued call, posted before the screen starts, so they come ahead
    // of the reward and the close.
    const auto opened = [this, ad] {
        Notify(handlers.displayed, ad);
        Notify(handlers.revenuePaid, ad);
    };
    Show(ready, {.opened = opened,
                 .failed = [this](const std::string& error) { Notify(handlers.displayFailed, error); },
                 .rewarded = [this, ad] { Notify(handlers.receivedReward, ad); },
                 .closed = [this, ad] { Notify(handlers.hidden, ad); }});
}

void StandInPrimaryNetwork::ShowMediationDebugger() {
    Log::Info("Primary ad network: {} loads, {} shows, {}", requests.loads, requests.shows,
              loaded ? "a video is ready" : "no video is ready");
}

} // namespace tarnvale
