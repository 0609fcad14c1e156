#pragma once

#include <string_view>

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {

/// The kind of an unlock point. The first three are the machines of the three terrains.
enum class MachineType { LandMachine, SandMachine, WaterMachine, PatrolStation };

/// As stored keys and analytics events spell it: "LandMachine".
std::string_view ToString(MachineType type);

[[noreturn]] void ThrowNotAMachine(MachineType type);

/// The one of three things that belongs to a machine's terrain. Any other kind throws.
template <class T>
T& ByTerrain(MachineType type, T& land, T& desert, T& water) {
    switch (type) {
    case MachineType::LandMachine:
        return land;
    case MachineType::SandMachine:
        return desert;
    case MachineType::WaterMachine:
        return water;
    default:
        ThrowNotAMachine(type);
    }
}

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
