#include "play/whole/PlainPlayer.h"
#include "playtest/GameState.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Tutorial.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

constexpr double kSeconds = 90;
constexpr std::uint64_t kSeed = 7;

/// What became of a new game after the tutorial and some minutes of plain play: every value
/// that it saved, and how the site stood before it quit.
struct Outcome {
    MemoryStore::Values saved;
    double money = 0;
    int objects = 0;
    int machines = 0;
    int stations = 0;
    int stock = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome Play(bool isDrawn) {
    TempFolder folder;
    ScriptedPlayer player({.dataFolder = folder.Path(), .engine = {.seed = kSeed}});
    player.Launch();
    player.WaitForGame();
    PlayTutorial(player);
    for (double second = 0; second < kSeconds; ++second) {
        if (!PlainPlayer::AnswerPanel(player))
            PlainPlayer::BuyCheapest(player);
        player.Wait(1);
        if (isDrawn)
            player.Screenshot();
    }
    const GameState state = GameState::Read();
    EXPECT_EQ(player.ErrorsSoFar(), 0);
    player.Quit();
    player.Launch();
    return {player.Store().All(), state.money, state.objects, state.machines, state.stations, state.stock};
}

TEST(RepeatTest, TheSameSeedAndInputGiveTheSameGameWhetherOrNotItIsDrawn) {
    const Outcome unseen = Play(false);
    EXPECT_GE(unseen.machines, 2) << "too little happened to tell games apart";
    EXPECT_EQ(Play(true), unseen);
}

} // namespace
} // namespace tarnvale
