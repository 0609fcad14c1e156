/*
 * Spells machine kinds from a table indexed by the enum's value, so the names must keep the enum's
 * order. A value past the table throws.
 */
#include "production/machines/MachineType.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {

std::string_view ToString(MachineType type) {
    constexpr std::array kNames{"LandMachine", "SandMachine", "WaterMachine", "PatrolStation"};
    return kNames.at(static_cast<std::size_t>(type));
}

void ThrowNotAMachine(MachineType type) {
    throw std::out_of_range("type: " + std::string(ToString(type)) + " is not a kind of machine");
}

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
