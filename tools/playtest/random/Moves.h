#pragma once

#include <string>
#include <vector>

namespace tarnvale {

class Random;

/// Draws something that a restless player or their device might do next, as commands of the scripted player.
std::vector<std::string> DrawMove(Random& random);

} // namespace tarnvale
