#pragma once

namespace tarnvale {

class Store;

/// Saves to start from, so that a script need not play its way there.
enum class Preset {
    /// The tutorials are over and no panel is due: one machine, the first station, all upgrades at level 1.
    Played,
    /// Twelve machines and twelve stations.
    Full,
};

void WritePreset(Preset preset, Store& store);

} // namespace tarnvale
