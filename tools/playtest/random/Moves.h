#pragma once

#include <string>
#include <vector>

namespace tarnvale {

class Random;

/// What a restless player or their device might do next. Each player has habits of their own: one who never
/// quits lives to see the slow timers run out, and one who hardly waits meets every panel in mid-flight.
class Moves {
public:
    explicit Moves(Random& random);

    /// As commands of the scripted player.
    std::vector<std::string> Draw();

private:
    Random& random;
    /// How likely each kind of move is, added to those before it.
    std::vector<int> runningWeights;
};

} // namespace tarnvale
