/*
 * Turns the command line into a launched ScriptedPlayer and feeds it commands, one a line, from a
 * script file or standard input, printing an answer to each command. The clock and the region are
 * set before the launch, and a preset is written after it, before the first command can run a
 * frame. The exit status tells a failed script from bad usage.
 */
#include "platform/desktop/ConfigFile.h"
#include "platform/desktop/IsoTime.h"
#include "playtest/Commands.h"
#include "playtest/Presets.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Words.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace tarnvale {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Flags {
    std::string dataFolder;
    std::string config;
    std::uint64_t seed = 1;
    std::string size = "540x1080";
    std::string region = "US";
    std::string now = "2030-01-01T12:00:00Z";
    std::string preset;
    std::string script;

    // CLI11 keeps references to these fields and fills them while parsing, so the Flags must
    // outlive the parse.
    void DeclareIn(CLI::App& app) {
        app.add_option("--data-dir", dataFolder, "Where the save is kept")->required();
        app.add_option("--config", config, "A JSON object laid over the default config");
        app.add_option("--seed", seed, "Of the game's random numbers")->capture_default_str();
        app.add_option("--size", size, "Of the screen")->capture_default_str();
        app.add_option("--region", region, "Of the device")->capture_default_str();
        app.add_option("--now", now, "Where the wall clock starts")->capture_default_str();
        app.add_option("--preset", preset, "A save to start from")->check(CLI::IsMember({"played", "full"}));
        app.add_option("SCRIPT", script, "The commands; standard input if absent")->check(CLI::ExistingFile);
    }
};

int Play(ScriptedPlayer& player, std::istream& commands, bool stopsAtFailure) {
    int status = 0;
    // Whether the game still runs is asked before the next line is read, so a command that ends it
    // leaves the rest of the script unread.
    for (std::string line; status == 0 && player.IsLaunched() && std::getline(commands, line);) {
        // A comment needs its # in the first column; after a space, the line goes to RunCommand.
        if (Words(line).Left() == 0 || line.starts_with('#'))
            continue;
        const Answer answer = RunCommand(player, line);
        // std::endl flushes, so a program that drives this one through pipes gets the answer
        // before it sends its next command.
        std::cout << answer.line << std::endl;
        if (!answer.ok && stopsAtFailure)
            status = kFailed;
    }
    // A command may have ended the launch already, and App() would throw then.
    if (player.IsLaunched())
        player.Quit();
    return status;
}

int Run(const Flags& flags) {
    const auto now = ParseIsoTime(flags.now);
    if (!now)
        throw std::invalid_argument(flags.now + " is not a time like 2030-01-01T12:00:00Z");
    ScriptedPlayer player({.dataFolder = flags.dataFolder,
                           .config = LoadConfig(flags.config),
                           .engine = {.seed = flags.seed, .screenSize = ParseSize(flags.size)}});
    player.clock.Set(*now);
    player.device.region = flags.region;
    player.Launch();
    // The store belongs to the application, so it exists from the launch on.
    if (!flags.preset.empty())
        WritePreset(PresetNamed(flags.preset), player.Store());

    // Someone typing can go on after a mistake, and the status stays 0. A script stops at its
    // first failure with status 1, since later commands build on earlier ones.
    if (flags.script.empty())
        return Play(player, std::cin, false);
    std::ifstream script(flags.script);
    return Play(player, script, true);
}

} // namespace
} // namespace tarnvale

int main(int argc, char** argv) {
    using namespace tarnvale;
    CLI::App app("Plays Tarnvale from a script, with no display", "tarnvale-playtest");
    Flags flags;
    try {
        flags.DeclareIn(app);
        app.parse(argc, argv);
        return Run(flags);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but one whose exit code is 0.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    } catch (const std::exception& error) {
        std::cerr << "tarnvale-playtest: " << error.what() << '\n';
        return dynamic_cast<const AlreadyRunning*>(&error) ? kFailed : kBadUsage;
    }
}
