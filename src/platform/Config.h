#pragma once

#include <string>

namespace tarnvale {

/// The choices that whoever ships the game makes. They are fixed for a launch.
struct Config {
    enum class Tutorial { Guided, Older };
    enum class Consent { Bundle, Sliders, Panels };
    /// Whether an offer shows its direct-grant button or its video button.
    enum class Offers { Direct, Video };

    Tutorial tutorial = Tutorial::Guided;
    Consent consent = Consent::Bundle;
    Offers offers = Offers::Direct;
    /// Shows the prestige button.
    bool prestige = false;
    bool debug = false;

    std::string tuningUrl{};
    std::string pingAddress{};
    std::string privacyUrl{};
    /// The app's identifier is appended to this.
    std::string storeUrl{};

    // These four are never logged.
    std::string primaryAdKey{};
    std::string primaryRewardedUnit{};
    std::string secondRewardedUnit{};
    std::string secondTestUnit{};

    bool operator==(const Config&) const = default;
};

} // namespace tarnvale
