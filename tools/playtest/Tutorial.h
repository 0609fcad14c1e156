#pragma once

#include <limits>

namespace tarnvale {

class ScriptedPlayer;

/// Plays either tutorial by taps alone, from wherever it stands, until it is over or its stored step has
/// reached `untilStep`. Throws if it gets stuck.
void PlayTutorial(ScriptedPlayer& player, int untilStep = std::numeric_limits<int>::max());

} // namespace tarnvale
