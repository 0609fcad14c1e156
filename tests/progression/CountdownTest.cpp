/*
 * Checks three countdowns that must hold across frames, time in the background and restarts: the
 * free chest, the daily wait and double profit. Time passes in two ways: RunFor plays frames,
 * while advancing the platform's clock stands for time in which no frame ran. The store outlives a
 * relaunch, but the components do not, so a test builds a new one afterwards and looks at what it
 * made of the stored keys.
 */
#include "core/time/DateText.h"
#include "core/tuning/Preferences.h"
#include "progression/daily/RewardedTimer.h"
#include "progression/doubleprofit/PermanentEarningTimer.h"
#include "progression/free/FreeChestTimer.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;

class CountdownTest : public EngineFixture {
protected:
    static FreeChestTimer& Chest() {
        return Part().Add<FreeChestTimer>({.buttonTab = Part(),
                                           .timerTab = Part(),
                                           .gemsTimer = Part().Add<Text>({}),
                                           .freeShopIndicator = Part()});
    }

    static RewardedTimer& DailyWait() {
        return Part().Add<RewardedTimer>({.currentTime = Part().Add<Text>({})});
    }

    void RelaunchAfter(Ticks absence) {
        // The game is closed before the clock moves, so no living timer sees the absence and the
        // next one has to work it out from the store.
        Relaunch();
        platform.clock.Advance(absence);
    }
};

TEST_F(CountdownTest, StoresItsLengthAndWhenACountdownOfThatLengthBegan) {
    FreeChestTimer& chest = Chest();
    Step();
    const Moment taken = platform.clock.Now();
    chest.ButtonClick();
    // Frames of 0.1 s are whole milliseconds, so rounding does not shift the result. After 10
    // seconds the start is still the moment of the click.
    RunFor(10, 0.1f);
    engine->SetFocus(false);

    const auto start = DateText::ParseRoundTrip(platform.store.GetString("FreeChestRewardTimer"));
    ASSERT_TRUE(start);
    EXPECT_NEAR(TotalSeconds(*start - taken), 0, 0.001);
    EXPECT_EQ(platform.store.GetFloat("FreeChestTimer"), 3600);
    EXPECT_EQ(platform.store.GetInt("IsChestCollected"), 1);
}

TEST_F(CountdownTest, EachFrameTakesOffWholeMilliseconds) {
    FreeChestTimer& chest = Chest();
    chest.ButtonClick();
    RunFor(1);
    // A frame of 1/60 s is 16.67 ms and counts as 17, so 60 frames take off 1.02 s. That leaves
    // 3598.98 s, which is cut down to 3598 below.
    EXPECT_EQ(chest.timer, 1h - 60 * 17ms);
    EXPECT_EQ(chest.remainingTime, 3598);
}

TEST_F(CountdownTest, TimeWithTheGameClosedCountsAgainstTheLengthThatItBeganWith) {
    Chest().ButtonClick();
    RelaunchAfter(40min);
    // Changed while the countdown is under way. The stored length of 3600 s still applies, and
    // less 40 minutes it leaves 20.
    Preferences::Instance().free_chest_timer = 60;
    const FreeChestTimer& waiting = Chest();
    Step();
    EXPECT_EQ(waiting.gemsTimer->text, "00:20:00");
    EXPECT_FALSE(waiting.buttonTab->IsOn());

    // Makes the absences add up to the full hour, so the chest is free and its start is removed
    // from the store.
    RelaunchAfter(20min);
    const FreeChestTimer& free = Chest();
    Step();
    EXPECT_TRUE(free.canClaim);
    EXPECT_TRUE(free.buttonTab->IsOn());
    EXPECT_FALSE(free.timerTab->IsOn());
    EXPECT_EQ(platform.store.GetInt("IsChestCollected"), 0);
    EXPECT_FALSE(platform.store.HasKey("FreeChestRewardTimer"));
}

TEST_F(CountdownTest, TimeInTheBackgroundCountsWhetherTheGameComesBackOrIsClosed) {
    FreeChestTimer& chest = Chest();
    chest.ButtonClick();
    SetAway(true);
    platform.clock.Advance(10min);
    SetAway(false);
    EXPECT_EQ(chest.timer, 50min);

    SetAway(true);
    platform.clock.Advance(30min);
    // Closed without coming back to the front. The 30 minutes must come off once, from the 50 that
    // were left.
    Relaunch();
    EXPECT_EQ(Chest().timer, 20min);
}

TEST_F(CountdownTest, DamagedKeysNeverLockTheChestAway) {
    const std::string now = DateText::RoundTrip(platform.clock.Now());
    // An unreadable date, a length beyond any real wait and a negative one. Each has to end with
    // the chest free.
    const std::pair<std::string, float> cases[]{{"yesterday", 3600}, {now, 1e30f}, {now, -5}};
    for (const auto& [date, length] : cases) {
        Relaunch();
        // Marks the chest as taken. Without this it would be free anyway and the damaged keys
        // would not matter.
        platform.store.SetInt("IsChestCollected", 1);
        platform.store.SetString("FreeChestRewardTimer", date);
        platform.store.SetFloat("FreeChestTimer", length);
        const FreeChestTimer& chest = Chest();
        Step();
        EXPECT_TRUE(chest.buttonTab->IsOn()) << date << " " << length;
    }
}

TEST_F(CountdownTest, TheDailyWaitResumesAtLaunchAndEndsOnce) {
    RewardedTimer& first = DailyWait();
    first.showBooster();
    EXPECT_EQ(first.GetRemainingTime(), "24:00:00s") << "a whole day shows as its hours";

    RelaunchAfter(22h + 30min);
    RewardedTimer& wait = DailyWait();
    int endings = 0;
    wait.onComplete.Add(wait, [&] { ++endings; });
    Step();
    // 24 hours less 22:30 leaves 1:30:00, and the first frame takes it just below that.
    EXPECT_EQ(wait.currentTime->text, "01:29:59s");

    SetAway(true);
    platform.clock.Advance(2h);
    SetAway(false);
    // The 2 hours away exceed what was left. The further frames at zero must not raise onComplete
    // again.
    RunFor(1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(RewardedTimer::TimerExpire());
}

TEST_F(CountdownTest, DoubleProfitStartsAfreshOverAnOldCountdownAndHidesAtItsEnd) {
    platform.store.SetString("_boosterRewardTime", DateText::RoundTrip(platform.clock.Now() - 5h));
    auto& bonus = Part().SetActive(false).Add<PermanentEarningTimer>({.timerText = Part().Add<Text>({})});
    // The stored start is 5 hours old and would be long over. The text must show a fresh five
    // minutes, less one frame.
    bonus.StartTimer(0);
    Step();
    EXPECT_EQ(bonus.timerText->text, "04:59s");

    bonus.StartTimer(2);
    // Just past the 2 seconds of the second start, which replaces the countdown still running.
    RunFor(2.1f);
    EXPECT_FALSE(bonus.Owner().IsOn());
    EXPECT_EQ(bonus.remainingTime, 0);
}

} // namespace
} // namespace tarnvale
