#pragma once

#include <string_view>

namespace tarnvale {

class Store;

/// Saves to start from, so that a script need not play its way there.
enum class Preset {
    /// The tutorials are over and no panel is due: one machine, the first station, all upgrades at level 1.
    Played,
    /// About half of the machines, and three stations.
    Middle,
    /// Twelve machines and twelve stations.
    Full,
};

/// From "played" or "full".
Preset PresetNamed(std::string_view name);
void WritePreset(Preset preset, Store& store);

} // namespace tarnvale
