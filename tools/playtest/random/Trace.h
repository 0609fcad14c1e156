#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace tarnvale {

class ScriptedPlayer;

/// Gives the scripted player its commands, and writes each to a script first, so that even a game that
/// crashes can be played again.
class Trace {
public:
    /// `check` runs after every command.
    Trace(ScriptedPlayer& player, const std::filesystem::path& file, std::function<void()> check);

    /// Throws if the command fails.
    template <class... Args>
    void Do(fmt::format_string<Args...> format, Args&&... args) {
        Run(fmt::format(format, std::forward<Args>(args)...));
    }
    void Comment(std::string_view text);

    /// Game time that has passed in the game scene, over all launches.
    double SecondsPlayed() const { return secondsPlayed; }

private:
    void Run(const std::string& command);

    ScriptedPlayer& player;
    std::ofstream script;
    std::function<void()> check;
    double secondsPlayed = 0;
};

} // namespace tarnvale
