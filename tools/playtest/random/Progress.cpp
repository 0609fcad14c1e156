/*
 * Takes named figures from the running game and compares them with those taken earlier, to show
 * that a quit has lost nothing. Purse and Site read the live singletons without a test for null,
 * so they may be called only while the game scene exists. The two are apart because their figures
 * come back at different times after a launch.
 */
#include "playtest/random/Progress.h"

#include "core/economy/GameManagerNew.h"
#include "core/state/TutorialStep.h"
#include "playtest/GameState.h"
#include "progression/styles/MachineStyles.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

/// Money goes through text on its way to the store.
constexpr double kRounding = 1e-9;

} // namespace

Progress Progress::Purse() {
    Progress purse;
    purse.figures = {{"money", GameManagerNew::Instance->totalMoney.ToDouble()},
                     {"gems", GameManagerNew::Instance->totalDiamonds}};
    return purse;
}

Progress Progress::Site() {
    const GameManagerNew& economy = *GameManagerNew::Instance;
    const GameState state = GameState::Read();
    const auto style = [](MachineType type) { return MachineStyles::Instance->Row(type).machineNo; };
    // A free upgrade can hire the first machine ahead of the tutorial. A launch leaves it to the tutorial
    // again.
    const bool keepsMachines = TutorialStep::Current() >= TutorialStep::kCapacity;
    Progress site;
    site.figures = {{"level", state.level},
                    {"machines", keepsMachines ? state.machines : 0},
                    {"stations", state.stations},
                    {"capacity", economy.countIndex},
                    {"speed", economy.speedIndex},
                    {"profit", economy.earningIndex},
                    {"land style", style(MachineType::LandMachine)},
                    {"sand style", style(MachineType::SandMachine)},
                    {"water style", style(MachineType::WaterMachine)}};
    return site;
}

void Progress::Include(const Progress& other) {
    for (const auto& [name, figure] : other.figures)
        figures[name] = std::max(figures[name], figure);
}

void Progress::CheckKeeps(const Progress& earlier) const {
    // The slack is relative: a figure of 1e12 may fall by 1000. An empty earlier Progress passes,
    // as there is nothing to compare, but a figure that is missing here makes at() throw.
    for (const auto& [name, before] : earlier.figures)
        if (const double now = figures.at(name); now < before * (1 - kRounding))
            throw std::runtime_error(
                fmt::format("Lost since a quit: {} fell from {} to {}", name, before, now));
}

std::string Progress::ToString() const {
    std::vector<std::string> parts;
    // The map is sorted, so the figures come out in order of their names.
    for (const auto& [name, figure] : figures)
        parts.push_back(fmt::format("{} {}", name, figure));
    return fmt::format("{}", fmt::join(parts, ", "));
}

} // namespace tarnvale
