/*
 * Speaks the second network's interface on top of the shared loading and showing, but gives each
 * filled load to the caller as a video of its own instead of keeping it. Reports about a video go
 * to that video's handlers and are dropped once it is destroyed. Answers about loading, starting
 * up and the inspector do not depend on a video. Consent calls are recorded as text, marked with
 * the adapter's number.
 */
#include "platform/ads/StandInSecondNetwork.h"

#include "platform/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace tarnvale {
namespace {

constexpr double kSecondRevenue = 0.01;
constexpr double kMicrosPerUnit = 1e6;

} // namespace

// Belongs to whoever received it from the load. It refers back to the network, which must still
// exist when the video is shown.
class StandInSecondNetwork::Ad final : public RewardedAd {
public:
    explicit Ad(StandInSecondNetwork& network) : network(network) {}

    // Fills the shared object instead of replacing the pointer, so calls already guarded find the
    // new handlers.
    void SetHandlers(Handlers newHandlers) override { *handlers = std::move(newHandlers); }
    bool CanShow() const override { return !shown; }

    void Show(std::function<void()> earnedReward) override {
        // Read at the showing, so a changed revenue also holds for videos loaded before. A revenue
        // of 0.01 gives 10000 micros; rounding to the nearest keeps a product just below a whole
        // number from losing one.
        const AdValue value{std::llround(network.revenue * kMicrosPerUnit), "USD"};
        const auto opened = [value](const Handlers& to) {
            Notify(to.opened);
            Notify(to.impression);
            Notify(to.paid, value);
        };
        const auto failed = [](const Handlers& to, const std::string& error) { Notify(to.failed, error); };
        // The video counts as shown whatever comes of it, so a second call passes false and ends
        // in the failed handler. The reward is guarded like the rest: if it is set to come after
        // the close, destroying the video in the closed handler drops it.
        network.Show(!std::exchange(shown, true),
                     {.opened = WhileAlive(opened),
                      .failed = WhileAlive(failed),
                      .rewarded = WhileAlive([earnedReward](const Handlers&) { Notify(earnedReward); }),
                      .closed = WhileAlive([](const Handlers& to) { Notify(to.closed); }),
                      .rewardLate = network.rewardAfterClose});
    }

private:
    /// A call that is dropped once the ad has been destroyed.
    template <class Call>
    struct Guarded {
        // Weak, so that a call waiting in the queue or on the screen does not keep the handlers of
        // a destroyed video alive.
        std::weak_ptr<Handlers> handlers;
        Call call;

        void operator()(const auto&... args) const {
            // The lock holds the handlers until the call returns. If the opened handler destroys
            // the video, the impression and the payment are still reported.
            if (const auto alive = handlers.lock())
                call(*alive, args...);
        }
    };
    template <class Call>
    Guarded<Call> WhileAlive(Call call) const {
        return {handlers, std::move(call)};
    }

    StandInSecondNetwork& network;
    std::shared_ptr<Handlers> handlers = std::make_shared<Handlers>();
    bool shown = false;
};

StandInSecondNetwork::StandInSecondNetwork(HouseVideo& screen) : StandInNetwork(screen, kSecondRevenue) {}

void StandInSecondNetwork::SetConsentGiven(Adapter adapter, bool given) {
    RecordConsent(adapter, "consent", fmt::to_string(given));
}

void StandInSecondNetwork::SetMetadata(Adapter adapter, const std::string& key, const std::string& value) {
    RecordConsent(adapter, key, value);
}

void StandInSecondNetwork::SetGdprRequired(Adapter adapter, bool required) {
    RecordConsent(adapter, "gdprRequired", fmt::to_string(required));
}

void StandInSecondNetwork::SetGdprConsentString(Adapter adapter, const std::string& text) {
    RecordConsent(adapter, "gdpr", text);
}

void StandInSecondNetwork::SetCcpaString(Adapter adapter, const std::string& text) {
    RecordConsent(adapter, "ccpa", text);
}

void StandInSecondNetwork::Initialize(OnInitialized initialized) {
    ++requests.initializations;
    // The outcome is picked when the wait ends, so the flag may be changed until then.
    PostAfter(kStartSeconds, [this, initialized] {
        if (initializationFails)
            Notify(initialized, std::nullopt);
        else
            Notify(initialized,
                   AdapterStates{{"adapter1", "ready"}, {"adapter2", "ready"}, {"adapter3", "ready"}});
    });
}

void StandInSecondNetwork::LoadRewarded(const std::string&, OnLoaded loaded) {
    // Each fill makes a new video, so several can be held at once, and the unit asked for makes no
    // difference.
    Load([this, loaded](bool filled) {
        if (filled)
            Notify(loaded, std::make_unique<Ad>(*this), "");
        else
            Notify(loaded, nullptr, kNoFill);
    });
}

void StandInSecondNetwork::OpenInspector(std::function<void(const std::string&)> closed) {
    Log::Info("Second ad network: {} loads, {} shows", requests.loads, requests.shows);
    // Queued, so that the handler runs in a pump and not inside this call.
    Post([closed] { Notify(closed, ""); });
}

// The enum counts from 0 and the text from 1, so consent given for First reads
// "adapter1.consent=true". An empty value still adds an entry, which ends at the equals sign.
void StandInSecondNetwork::RecordConsent(Adapter adapter, const std::string& name, const std::string& value) {
    requests.consent.push_back(fmt::format("adapter{}.{}={}", static_cast<int>(adapter) + 1, name, value));
}

} // namespace tarnvale
