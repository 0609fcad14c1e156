#include "playtest/random/RandomPlayer.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

struct Game {
    int seed;
    int minutes = 4;
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.seed;
}

class RandomPlayerTest : public testing::TestWithParam<Game> {};

TEST_P(RandomPlayerTest, FindsNoFault) {
    const TempFolder folder;
    const auto [seed, minutes] = GetParam();
    EXPECT_NO_THROW(RandomPlayer(seed, folder.Path()).Play(minutes * 60))
        << "That script goes with the test. For one that stays: tarnvale-random-player --minutes " << minutes
        << ' ' << seed;
}

/// A few short games, and longer ones that once went wrong. In 1041 a tap that lands in the first frame after
/// a relaunch buys an upgrade, which is no money lost.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest,
                         testing::Values(Game{1}, Game{2}, Game{3}, Game{4}, Game{5}, Game{6},
                                         Game{1041, 47}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace tarnvale
