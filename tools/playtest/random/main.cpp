/*
 * Plays one game for each seed on the command line and turns the results into an exit status: 0 if
 * all of them held, 1 if at least one failed, 2 if the arguments were wrong. A failure does not
 * stop the seeds that follow.
 */
#include "playtest/random/RandomPlayer.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tarnvale {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

/// Only a game that fails leaves its folder behind.
bool PlaySeed(std::uint64_t seed, double minutes, const std::filesystem::path& out) {
    const std::filesystem::path folder = out / fmt::format("tarnvale-seed-{}", seed);
    try {
        // Clears what an earlier run of the same seed left, which would otherwise mix with this
        // game's files.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Takes seconds, so the default of 10 minutes becomes 600. If this throws, the removal
        // below is skipped, and the folder stays.
        const std::string reached = RandomPlayer(seed, folder).Play(minutes * 60);
        std::filesystem::remove_all(folder);
        std::cout << fmt::format("seed {} held: {}\n", seed, reached) << std::flush;
        return true;
    } catch (const std::exception& error) {
        std::cout << fmt::format("seed {} FAILED: {}\n", seed, error.what()) << std::flush;
        return false;
    }
}

} // namespace
} // namespace tarnvale

int main(int argc, char** argv) {
    using namespace tarnvale;
    CLI::App app("Plays Tarnvale at random, with no display, and looks for faults", "tarnvale-random-player");
    std::vector<std::uint64_t> seeds;
    double minutes = 10;
    std::string out = "build/random-games";
    try {
        app.add_option("--minutes", minutes, "Of game time for each seed")->capture_default_str();
        app.add_option("--out", out, "Where the games that fail are kept")->capture_default_str();
        app.add_option("SEED", seeds, "One game for each")->required();
        app.parse(argc, argv);
    } catch (const CLI::Error& error) {
        // CLI11 also throws when asked for help, but then `exit` returns 0.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }
    int status = 0;
    for (const std::uint64_t seed : seeds)
        if (!PlaySeed(seed, minutes, out))
            status = kFailed;
    return status;
}
