#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tarnvale {

/// What one impression paid.
struct AdValue {
    /// Millionths of a currency unit.
    std::int64_t micros = 0;
    std::string currencyCode;
};

/// One loaded video of the second network. It shows once. Destroying it ends its callbacks.
class RewardedAd {
public:
    /// Any of these may be left empty.
    struct Handlers {
        std::function<void(const AdValue&)> paid{};
        std::function<void()> impression{};
        std::function<void()> clicked{};
        std::function<void()> opened{};
        std::function<void()> closed{};
        std::function<void(const std::string& error)> failed{};
    };

    virtual ~RewardedAd() = default;

    virtual void SetHandlers(Handlers handlers) = 0;
    virtual bool CanShow() const = 0;
    /// The reward may be reported before or after the close.
    virtual void Show(std::function<void()> earnedReward) = 0;
};

/// The second ad network, with its three mediation adapters.
/// Callbacks arrive on the main thread between frames, never inside the call that asked. The network
/// outlives the scene, so a callback must check that its owner is still there.
class SecondAdNetwork {
public:
    enum class Adapter { First, Second, Third };
    /// The state of each adapter, by its name.
    using AdapterStates = std::map<std::string, std::string>;
    /// Gets nothing if the initialisation failed.
    using OnInitialized = std::function<void(const std::optional<AdapterStates>&)>;
    /// Gets a video, or none and the reason.
    using OnLoaded = std::function<void(std::unique_ptr<RewardedAd> ad, const std::string& error)>;

    virtual ~SecondAdNetwork() = default;

    virtual void SetConsentGiven(Adapter adapter, bool given) = 0;
    virtual void SetMetadata(Adapter adapter, const std::string& key, const std::string& value) = 0;
    virtual void SetGdprRequired(Adapter adapter, bool required) = 0;
    virtual void SetGdprConsentString(Adapter adapter, const std::string& text) = 0;
    /// An empty text clears it.
    virtual void SetCcpaString(Adapter adapter, const std::string& text) = 0;

    virtual void Initialize(OnInitialized initialized) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, OnLoaded loaded) = 0;
    /// `closed` gets an empty text, or why the inspector did not open.
    virtual void OpenInspector(std::function<void(const std::string& error)> closed) = 0;
};

} // namespace tarnvale
