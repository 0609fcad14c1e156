/*
 * Plays a new game up to twelve machines and twelve stations, a second at a time, and prints how
 * long that took. PlayASecond notes when each count was first seen, and the loop ends once both
 * maps hold the twelve. Breaks on the way relaunch the game and compare its state before and
 * after. The clock starts over with each launch, so times go through Minutes, which adds what was
 * played earlier.
 */
#include "engine/time/Time.h"
#include "play/GameFixture.h"
#include "play/whole/PlainPlayer.h"
#include "playtest/Tutorial.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PatrolStation.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

constexpr int kAll = 12;
constexpr double kMostMinutes = 60;
constexpr double kMinutesInASitting = 9;

class WholeGameTest : public GameFixture {
protected:
    double Minutes() const { return earlierMinutes + Time::Now() / 60; }
    bool IsSiteFull() const { return machineAt.contains(kAll) && stationAt.contains(kAll); }

    void PlayASecond() {
        if (!PlainPlayer::AnswerPanel(player))
            PlainPlayer::BuyCheapest(player);
        player.Wait(1);
        const GameState state = State();
        // Does nothing if the count is already there, so the first time stays.
        machineAt.try_emplace(state.machines, Minutes());
        stationAt.try_emplace(state.stations, Minutes());
    }

    /// Too short a break to earn anything, so that it does not change the pace.
    void TakeABreak() {
        player.Wait(3);
        const GameState before = State();
        const int levels = Economy().LevelSum();
        earlierMinutes = Minutes();
        Relaunch();
        // Takes the launch itself out of the count: after 10 minutes and a launch of 6 seconds
        // this leaves 9.9, and Minutes gives 10 again.
        earlierMinutes -= Time::Now() / 60;
        player.Wait(4);
        const GameState after = State();
        EXPECT_EQ(after.machines, before.machines);
        EXPECT_EQ(after.stations, before.stations);
        EXPECT_EQ(after.level, before.level);
        // Money and gems may grow in the seconds since the launch, but must not shrink.
        EXPECT_GE(after.money, before.money);
        EXPECT_GE(after.gems, before.gems);
        EXPECT_EQ(Economy().LevelSum(), levels);
    }

    /// The minutes of play after which there first were so many.
    std::map<int, double> machineAt;
    std::map<int, double> stationAt;

private:
    double earlierMinutes = 0;
};

TEST_F(WholeGameTest, ANewPlayerBuildsTheFullSiteByTapsAlone) {
    Start();
    PlayTutorial(player);
    // The first break comes a minute after the tutorial, the others nine minutes apart: after a
    // tutorial of 3 minutes at 4, 13 and 22.
    for (double nextBreak = Minutes() + 1; !IsSiteFull(); PlayASecond()) {
        ASSERT_LT(Minutes(), kMostMinutes)
            << State().machines << " machines, " << State().stations << " stations";
        if (Minutes() > nextBreak) {
            TakeABreak();
            nextBreak += kMinutesInASitting;
        }
    }
    fmt::print("Minutes to machines 2, 6 and 12: {:.1f}, {:.1f}, {:.1f}; to station 12: {:.1f}\n",
               machineAt[2], machineAt[6], machineAt[kAll], stationAt[kAll]);

    TakeABreak();
    player.Wait(120);
    for (const auto& station : RefineryManager::Instance->sorter.Stations())
        EXPECT_GT(station->UnitsSold(), 0) << station->Owner().name;
}

} // namespace
} // namespace tarnvale
