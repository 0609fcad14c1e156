#pragma once

#include <limits>
#include <string>
#include <vector>

namespace tarnvale {

class ScriptedPlayer;

bool IsTutorialRunning();
/// What a tutorial may be waiting for a tap on, in the order in which to try them.
std::vector<std::string> TutorialControls();

/// Plays either tutorial by taps alone, from wherever it stands, until it is over or its stored step has
/// reached `untilStep`. Throws if it gets stuck.
void PlayTutorial(ScriptedPlayer& player, int untilStep = std::numeric_limits<int>::max());

} // namespace tarnvale
