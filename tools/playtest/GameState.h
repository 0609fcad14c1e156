#pragma once

#include <string>
#include <vector>

namespace tarnvale {

/// How the game stands.
struct GameState {
    static GameState Read();

    double time = 0;
    std::string scene;
    /// Exceptions out of callbacks in this launch.
    int errors = 0;
    int objects = 0;

    /// The rest is only filled in the game scene.
    bool isInGame = false;
    double money = 0;
    int gems = 0;
    float boostFactor = 1;
    int level = 0;
    /// Running.
    int machines = 0;
    /// Registered with the refinery.
    int stations = 0;
    int stock = 0;
    /// The pop-up stack, bottom first.
    std::vector<std::string> popups;
};

} // namespace tarnvale
