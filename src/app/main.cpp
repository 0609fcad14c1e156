/*
 * Reads the command line, loads the config, runs the game in its window and turns the outcome into
 * an exit status. Bad flags and a bad config give 2, other failures 1, and a normal end 0.
 */
#include "app/GameWindow.h"
#include "platform/desktop/ConfigFile.h"
#include "platform/desktop/Folders.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Fail(const std::exception& error, int status) {
    std::cerr << "tarnvale: " << error.what() << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarnvale;
    try {
        std::string dataFolder = DefaultDataFolder();
        std::string configFile;
        CLI::App flags("Tarnvale, an idle oil-production game", "tarnvale");
        flags.set_version_flag("--version", "Tarnvale " TARNVALE_VERSION);
        flags.add_option("--data-dir", dataFolder, "Where the save is kept")->type_name("DIR");
        flags.add_option("--config", configFile, "A JSON object laid over the default config")
            ->type_name("FILE");
        try {
            flags.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // The parser also throws for --help and --version. Its exit prints the text and
            // returns 0 for those, so only real mistakes become kBadUsage.
            return flags.exit(error) == 0 ? 0 : kBadUsage;
        }

        GameWindow({.dataFolder = dataFolder, .config = LoadConfig(configFile)}).Run();
        // ConfigError has to be caught before std::exception, which would otherwise take it and
        // return kFailed.
        return 0;
    } catch (const ConfigError& error) {
        return Fail(error, kBadUsage);
    } catch (const std::exception& error) {
        return Fail(error, kFailed);
    }
}
