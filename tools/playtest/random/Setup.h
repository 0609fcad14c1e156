#pragma once

#include <string>
#include <vector>

namespace tarnvale {

class Random;

/// What a random game starts from.
struct Setup {
    static Setup Draw(Random& random);

    /// A JSON object, to lay over the default config.
    std::string config;
    std::string region;
    /// "played", "full", or empty for a first launch.
    std::string preset;
    /// What to do before the first frame.
    std::vector<std::string> commands;
};

} // namespace tarnvale
