#include "playtest/random/Setup.h"

#include "engine/core/Random.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tarnvale {
namespace {

/// The tuning that a device without a tuning address gets, the plain defaults, one whose bonuses come
/// thick and fast, and the two that need the network.
const std::vector<std::vector<std::string>> kTunings{
    {},
    {},
    {"set AbTestIsSet 1"},
    {"set AbTestIsSet 1", "set bonus_timed_first_delay 5", "set bonus_timed_frequency 5",
     "set bonus_timed_frequency_factor_vip 0"},
    {"set AbTestIsSet 1", "set internet_dependent 1"},
    {"set AbTestIsSet 1", "set is_show_internet_popup 1"},
};

} // namespace

Setup Setup::Draw(Random& random) {
    const auto oneOf = [&](const std::vector<std::string>& choices) { return random.Pick(choices); };
    nlohmann::json config;
    config["tutorial"] = oneOf({"guided", "guided", "older"});
    config["consent"] = oneOf({"bundle", "sliders", "panels"});
    config["offers"] = oneOf({"direct", "video"});
    config["prestige"] = random.Int(0, 2) == 0;

    Setup setup{.config = config.dump(),
                .region = oneOf({"US", "US", "DE"}),
                .preset = oneOf({"", "", "played", "full"}),
                .commands = random.Pick(kTunings)};
    setup.commands.push_back(oneOf({"frame 0.05", "frame 0.05", "frame 0.05", "frame 0.1", "frame 0.0167"}));
    if (!setup.preset.empty()) {
        // The presets leave nothing due.
        setup.commands.push_back(fmt::format("set ChestTutorialDone {}", random.Int(0, 1)));
        setup.commands.push_back(fmt::format("set GetDailyRewardIndex {}", random.Int(0, 6)));
        setup.commands.push_back(fmt::format("set TimerExpire {}", random.Int(0, 1)));
    }
    return setup;
}

} // namespace tarnvale
