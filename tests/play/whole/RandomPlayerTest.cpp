#include "playtest/random/RandomPlayer.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

class RandomPlayerTest : public testing::TestWithParam<int> {};

// `tarnvale-random-player --minutes 4 SEED` plays the same game, and keeps its script.
TEST_P(RandomPlayerTest, FindsNoFault) {
    const TempFolder folder;
    RandomPlayer(GetParam(), folder.Path()).Play(4 * 60);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, testing::Range(1, 7), testing::PrintToStringParamName());

} // namespace
} // namespace tarnvale
