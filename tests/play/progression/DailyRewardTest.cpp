/*
 * Walks the daily calendar through claims, waits, launches and damaged saves, and checks what each
 * day grants and which panels give way to which. A test stores how many cards are claimed, starts
 * the game, and then alternates absences with claims. Gains are measured against the snapshot in
 * before, so it has to be taken ahead of the claim. Claims are counted from the journal, which
 * shows a second grant even when the screen does not.
 */
#include "core/state/DataManager.h"
#include "play/ChestFixture.h"
#include "playtest/Tutorial.h"
#include "progression/daily/DailyRewardManager.h"

namespace tarnvale {
namespace {

constexpr double kDay = 86'400;

class DailyRewardTest : public ChestFixture {
protected:
    /// With that many cards claimed, and the next one ready.
    void StartWithClaimed(int days, Values stored = {}) {
        // Adds to what the caller passed, since insert leaves a key that is already there alone.
        // TimerExpire at 0 goes with a card that can be claimed at once.
        stored.insert({{"GetDailyRewardIndex", days}, {"TimerExpire", 0}});
        Start(Preset::Played, Tuned(stored));
    }

    /// The wait ends in the first frame, so the launch opens with the offline earnings.
    void ComeBackAfter(double seconds) {
        Relaunch(seconds);
        Tap("offline.collect");
        player.Wait(2.5);
        ExpectMainScreen();
    }

    void ClaimNextDay() {
        // One second past the day, so that the wait is over at launch. The snapshot follows the
        // collecting of the offline earnings, which would otherwise count as part of the day's
        // reward.
        ComeBackAfter(kDay + 1);
        Tap("open.daily");
        before = State();
        Tap("daily.claim");
        player.Wait(2.5);
    }

    int Claims() const { return Journalled("log_dailyReward_getEvent"); }
    int Stored(const std::string& key) { return player.Store().GetInt(key, -1); }
    /// In whole ten thousands, which leaves out what the one machine earns meanwhile.
    int Gained() const { return static_cast<int>((State().money - before.money) / 10'000) * 10'000; }

    GameState before;
};

TEST_F(DailyRewardTest, SevenDaysEachGiveTheirOwnRewardAndThereIsNoEighth) {
    StartWithClaimed(0);
    before = State();
    Tap("daily.claim");
    player.Wait(2.5);
    EXPECT_EQ(Gained(), 10'000);
    // The claim starts a wait of 86,400 s, and after 2.5 s the 86,397.5 that are left show as
    // 23:59:57.
    EXPECT_EQ(TextOf("daily.timer"), "23:59:57s");

    EXPECT_FALSE(Economy().isEarningBoostEnable);
    ClaimNextDay();
    EXPECT_TRUE(Economy().isEarningBoostEnable);

    ClaimNextDay();
    EXPECT_EQ(State().boostFactor, 5);

    ClaimNextDay();
    EXPECT_EQ(State().gems, before.gems + 50);
    // The factor 5 of the day before has run out during the day away, so it must not carry over
    // into this one.
    EXPECT_EQ(State().boostFactor, 1);

    ClaimNextDay();
    EXPECT_TRUE(Economy().IsSuperActive);

    ClaimNextDay();
    // The sixth day pays through the time warp's panel, so the gain is checked after collecting
    // there.
    Tap("warp.collect");
    player.Wait(2.5);
    EXPECT_GT(Gained(), 0);

    ClaimNextDay();
    EXPECT_TRUE(IsChestOpen());
    EXPECT_FALSE(IsReady("booster.close")) << "It hides the chest";
    player.Wait(1.5);
    EXPECT_GE(Gained(), 500'000);
    EXPECT_GE(State().gems, before.gems + 100);
    EXPECT_EQ(State().boostFactor, 5);
    WatchChest();
    ExpectMainScreen();

    // The wait that the seventh claim began runs out while the game is still there.
    player.Away(kDay + 1);
    Tap("offline.collect");
    ExpectMainScreen();
    Tap("open.daily");
    Tap("daily.card.6");
    EXPECT_FALSE(IsReady("daily.claim"));
    // The seventh card ends the calendar. Another full day must not bring the button back, and the
    // direct call below must leave the count of claims at 7.
    ComeBackAfter(kDay + 1);
    EXPECT_FALSE(IsReady("open.daily"));
    // Whatever may call it, a finished calendar has nothing more to give.
    Economy().dailyRewardManager->GetReward();
    player.Wait(2);
    EXPECT_EQ(Claims(), 7);
}

TEST_F(DailyRewardTest, TheBonusButtonsComeBackOnceTheBoosterThatADayGrantsIsPutAway) {
    constexpr double kUntilTheFirstBonus = 120;
    StartWithClaimed(2);
    Tap("daily.claim");
    player.Wait(2.5);
    // The booster's own panel is up at this point, as the tap on booster.ok shows, yet it does not
    // appear in popups. An empty list alone does not mean that the main screen is free.
    EXPECT_EQ(State().popups, Popups{});
    EXPECT_EQ(State().boostFactor, 5);
    Tap("booster.ok");
    player.Until("open.super", kUntilTheFirstBonus);
}

TEST_F(DailyRewardTest, ALevelAndAnAbsenceWaitForTheBoosterOrTimeWarpThatADayGrants) {
    constexpr double kUntilALevel = 60;
    struct Case {
        int claimed;
        const char* putAway;
        /// Leaving collects a time warp, and so puts its panel away.
        bool outlastsAnAbsence;
    };
    Start(Preset::Played, {{"IsFirstTimeStart", 1}});
    for (const auto& [claimed, putAway, outlastsAnAbsence] :
         {Case{2, "booster.ok", true}, Case{5, "warp.collect", false}}) {
        SCOPED_TRACE(putAway);
        Relaunch(0, {{"GetDailyRewardIndex", claimed}, {"TimerExpire", 0}});
        // No level-up opens by itself until the shop or another marked panel has closed once.
        Tap("daily.close");
        Tap("open.shop");
        Tap("shop.close");
        Tap("open.daily");
        Tap("daily.claim");
        // The level comes due behind the panel that the day granted. It has to be due before the
        // checks below, or the missing levelUp popup would prove nothing.
        ASSERT_TRUE(player.WaitFor(DataManager::IsLevelUpReadyToShow, kUntilALevel));
        if (outlastsAnAbsence) {
            player.Away(600);
            player.Wait(2);
            EXPECT_EQ(TextOf("offline.amount"), "");
        }
        EXPECT_EQ(State().popups, Popups{});

        Tap(putAway);
        player.Wait(0.2);
        EXPECT_EQ(State().popups, Popups{"levelUp"});
        Tap("levelUp.close");
        // The absence of 600 s is still owed its offer, which comes after the level-up. The time
        // warp round had no absence and so has nothing to collect.
        if (outlastsAnAbsence)
            Tap("offline.collect");
    }
}

TEST_F(DailyRewardTest, ANewPlayerMeetsTheCalendarAfterTheTutorial) {
    Start();
    player.Wait(1);
    EXPECT_FALSE(Scenes::Current().Find("open.daily")->IsActive());
    PlayTutorial(player);
    EXPECT_FALSE(IsReady("daily.claim"));
    player.Until("daily.claim", 11);
}

TEST_F(DailyRewardTest, NothingIsGrantedWhileAWaitRuns) {
    StartWithClaimed(0);
    Tap("daily.card.3");
    // The second tap falls into the wait that the first one began, and the count of claims at the
    // end shows that it granted nothing.
    Tap("daily.card.3");
    ComeBackAfter(kDay - 60);
    Tap("open.daily");
    Tap("daily.card.3");
    EXPECT_FALSE(IsReady("daily.claim"));
    EXPECT_FALSE(IsReady("daily.card.5"));
    Economy().dailyRewardManager->GetReward();
    EXPECT_EQ(Claims(), 1);

    // A card that came ready and was left opens the next launch, ahead of the offline earnings.
    player.Until("daily.claim", 60);
    Relaunch(3600);
    player.Until("daily.claim", 1);
    Tap("daily.close");
    player.Until("offline.collect", 1);
}

TEST_F(DailyRewardTest, LeavingRightAfterTheSeventhClaimKeepsThePack) {
    for (const bool isKilledInTheBackground : {false, true}) {
        SCOPED_TRACE(isKilledInTheBackground);
        StartWithClaimed(6, {{"IsDailyRewardAvailable", 1}});
        before = State();
        Tap("daily.claim");
        player.Wait(0.5);
        if (isKilledInTheBackground) {
            player.Away(1);
            player.Kill();
            Start();
        } else {
            Relaunch();
        }
        player.Wait(4);
        // Exactly one pack: less would mean that leaving lost it, and twice as much that the next
        // launch granted it again.
        EXPECT_EQ(Gained(), 500'000);
        EXPECT_EQ(State().gems, before.gems + 100);
        EXPECT_EQ(State().boostFactor, 5);
        EXPECT_FALSE(IsReady("open.daily"));
        EXPECT_EQ(State().errors, 0);
        player.Quit();
    }
}

TEST_F(DailyRewardTest, ABadOrderOrIndexLeavesAWorkingCalendar) {
    // An order that is short, unreadable, repeats a card or names card 7 gives way to the cards in
    // number order, with the index kept: index 3 then means card 3. An index outside the calendar
    // goes back to the first card of a good order, which is 3 here for both -4 and 99.
    const struct {
        std::string order;
        int index;
        int kind;
    } cases[] = {
        {"1,0,2,3,4,5,6", 0, 1}, {"3,3,2,1,4,0,6", 1, 1},  {"3,5,2,1,4,0,7", 1, 1},  {"3,5", 3, 3},
        {"three,five", 3, 3},    {"3,5,2,1,4,0,6", -4, 3}, {"3,5,2,1,4,0,6", 99, 3},
    };
    for (const auto& [order, index, kind] : cases) {
        SCOPED_TRACE(order + " at " + std::to_string(index));
        // The journal may hold claims from earlier rounds, so each round counts from where it
        // stood.
        const int claims = Claims();
        StartWithClaimed(index, {{"dailyRewardOrder", order}});
        Tap("daily.card." + std::to_string(kind));
        player.Wait(1.5);
        EXPECT_EQ(Claims(), claims + 1);
        EXPECT_EQ(State().errors, 0);
        player.Quit();
    }
}

TEST_F(DailyRewardTest, AnEmptyOrderSwitchesTheCalendarOff) {
    StartWithClaimed(0, {{"dailyRewardOrder", ""}});
    ComeBackAfter(3600);
    EXPECT_FALSE(IsReady("open.daily"));
}

TEST_F(DailyRewardTest, AWaitWithAnUnreadableDateRunsFromNow) {
    Start(Preset::Played, {{"_dailyRewardBoostTime", "yesterday"}});
    Tap("open.daily");
    player.Wait(2.2);
    // Had the unreadable date been taken as long past, a card would be ready. Instead a whole day
    // is left, less the 2.2 s since the tap.
    EXPECT_EQ(TextOf("daily.timer"), "23:59:57s");
    Tap("daily.close");
    ClaimNextDay();
    EXPECT_EQ(Stored("GetDailyRewardIndex"), 2);
}

} // namespace
} // namespace tarnvale
