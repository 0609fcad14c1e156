#pragma once

#include <string>

namespace tarnvale {

class ScriptedPlayer;

struct Answer {
    bool ok;
    /// One line of JSON.
    std::string line;
};

/// Carries out one line of a script. README.md, beside this file, lists the commands.
Answer RunCommand(ScriptedPlayer& player, const std::string& line);

} // namespace tarnvale
