#include "playtest/random/RandomPlayer.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

constexpr int kMinutes = 4;

class RandomPlayerTest : public testing::TestWithParam<int> {};

TEST_P(RandomPlayerTest, FindsNoFault) {
    const TempFolder folder;
    EXPECT_NO_THROW(RandomPlayer(GetParam(), folder.Path()).Play(kMinutes * 60))
        << "That script goes with the test. For one that stays: tarnvale-random-player --minutes " << kMinutes
        << ' ' << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, testing::Range(1, 7), testing::PrintToStringParamName());

} // namespace
} // namespace tarnvale
