#pragma once

#include <filesystem>

namespace tarnvale {

/// Where the save lives unless the player says otherwise: `$XDG_DATA_HOME/tarnvale`.
std::filesystem::path DefaultDataFolder();

/// `assets/`, beside the running program.
std::filesystem::path AssetFolder();

} // namespace tarnvale
