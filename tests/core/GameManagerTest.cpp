/*
 * Plays the economy through the main screen, using the fixture to launch the game, run it for some
 * seconds and relaunch it over the same store. The tests change money, gems, upgrades and boosters
 * through Game() and compare the balance, the shown texts and the stored values with amounts
 * worked out by hand. Relaunch ends a session and Launch begins the next, while DropUnflushed
 * leaves just what had really been saved.
 */
#include "core/events/EventManagerScript.h"
#include "core/state/DataManager.h"
#include "core/tuning/Preferences.h"
#include "engine/input/Input.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

using Economy = MainScreenFixture;

TEST_F(Economy, AFirstLaunchIsOnDiskAtOnce) {
    Launch();
    platform.store.DropUnflushed();
    EXPECT_EQ(DataManager::IsFirstTimeStart(), 1);
    EXPECT_EQ(platform.store.GetString("EmployeeCountUpgradeAmount"), Money(500).ToJson());
    EXPECT_EQ(platform.store.GetFloat("EmployeeCurrentSpeed"), 2);
    EXPECT_EQ(platform.store.GetFloat("TimeToUpgradetimeToUpdateSpeedFactor"), 11.4f);
    EXPECT_EQ(platform.store.GetInt("MultiplyFactorEarningIndex"), 1);
    EXPECT_EQ(platform.store.GetInt("IsSoundOn"), 1);
}

TEST_F(Economy, UpgradesArePaidPricedAndKeptAcrossALaunch) {
    Launch();
    Game().UpdateMoneyInstant(Money(10'000));
    Game().UpdateEmployeeCount();
    Game().UpdateEmployeeSpeed();
    Game().UpdateEmployeeEarning();
    Game().UpdateEmployeeEarning();
    // The first earning upgrade costs 500 and takes 0.1 off the factor before the second one is
    // priced.
    const double secondProfitPrice = 550.0 * 2 * (24 / (11.4f - 0.1f));

    // The first round checks the running game and the second the same figures read back from the
    // store.
    for (int launch = 0; launch < 2; ++launch) {
        // One upgrade has been bought, yet 11.4 still applies, although the factor itself is 11.3
        // by then. The earning price further down uses the reduced factor.
        EXPECT_DOUBLE_EQ(Game().currentEmployeeCountPrice.Purge(), 550.0 * 2 * (30 / 11.4f));
        EXPECT_DOUBLE_EQ(Game().currentSpeedUpgradePrice.Purge(), 550.0 * 2 * (24 / 11.4f));
        EXPECT_DOUBLE_EQ(Game().currentEarningUpgradePrice.Purge(), 572.0 * 3 * (27 / (11.4f - 0.1f - 0.1f)));
        EXPECT_DOUBLE_EQ(Balance(), 8500 - secondProfitPrice);
        EXPECT_EQ(Game().currentEarningAmount, Money(540));
        // Levels start at 1, so one, one and two upgrades make 2 + 2 + 3.
        EXPECT_EQ(Game().LevelSum(), 7);
        EXPECT_EQ(Game().EmployeeSpeed(), 2 + 0.1f);
        EXPECT_EQ(Game().timeToUpdateCountFactor, 11.4f - 0.1f);
        Relaunch();
        Launch();
    }
}

TEST_F(Economy, ATimeFactorShrinksInSinglePrecisionToJustBelowTwo) {
    Launch();
    const float& factor = Game().timeToUpdateEarningFactor;
    for (int upgrade = 1; upgrade <= 95; ++upgrade) {
        Game().UpdateMoneyInstant(Game().currentEarningUpgradePrice);
        Game().UpdateEmployeeEarning();
        if (upgrade == 93) {
            EXPECT_GT(factor, 2);
        }
    }
    // In double precision it would take one step more, and stop at 1.9.
    EXPECT_LT(factor, 2);
    // 11.4 less 94 steps of 0.1 is about 2.0. The 95th upgrade must leave the factor there, or it
    // would be near 1.9.
    EXPECT_GT(factor, 1.9999f);
}

TEST_F(Economy, FreeUpgradesKeepThePriceAndCappedOnesCostNothing) {
    Launch();
    Game().UpdateMoneyInstant(Money(900));
    for (int i = 0; i < 60; ++i) {
        Game().UpdateEmployeeCountWithAd();
        Game().UpdateEmployeeSpeedWithAd();
    }
    EXPECT_EQ(Game().GetUpgradesAverage(), Money(500));
    EXPECT_TRUE(Game().isEmployeeCountMax && Game().isSpeedMax);
    EXPECT_EQ(Game().countIndex, 50);
    EXPECT_NEAR(Game().employeeSpeed, 6, 0.11);

    Game().UpdateEmployeeCount();
    Game().UpdateEmployeeSpeed();
    // 900 would pay for an upgrade at 500, so it is the cap that keeps the balance unchanged.
    EXPECT_EQ(Balance(), 900);
}

TEST_F(Economy, UnusableTuningFallsBack) {
    Preferences& tuning = Preferences::Instance();
    tuning.upgrade_time_hire_string = "10,x";
    tuning.upgrade_time_speed_string = "10,20";
    tuning.machine_earning_divider = 0;
    tuning.achievements_reward = "";
    tuning.achievements_target = "4,0";
    Launch();
    Game().UpdateEmployeeCount();
    EXPECT_DOUBLE_EQ(Game().currentEmployeeCountPrice.Purge(), 550.0 * 2 * (120 / 11.4f));
    EXPECT_EQ(tuning.upgrade_time_seconds_speed, 20);
    EXPECT_EQ(Game().GetAchievementReward(1), 5);
    EXPECT_EQ(Game().GetAchievementTarget(0, 7), 4);
    // Index 99 lies outside the list, and the 7 passed in is returned.
    EXPECT_EQ(Game().GetAchievementTarget(99, 7), 7);
}

TEST_F(Economy, NoUpgradeIsPricedBelowZero) {
    Preferences& tuning = Preferences::Instance();
    tuning.upgrade_time_hire_string = "10,-30";
    Launch();
    Game().UpdateMoneyInstant(Money(10'000));
    Game().UpdateEmployeeCount();
    // The time in use, as an older save may hold it.
    tuning.upgrade_time_seconds_speed = -24;
    Game().UpdateEmployeeSpeed();
    EXPECT_DOUBLE_EQ(Game().currentEmployeeCountPrice.Purge(), 550.0 * 2 * (120 / 11.4f));
    EXPECT_DOUBLE_EQ(Game().currentSpeedUpgradePrice.Purge(), 550.0 * 2 * (200 / 11.4f));
    // Both upgrades were paid at their first price of 500. The bad times affect only the prices
    // that follow.
    EXPECT_DOUBLE_EQ(Balance(), 9000);
}

TEST_F(Economy, ARewardWaitsASecondThenCountsUpBesideOtherChanges) {
    Launch();
    Game().UpdateMoneyInstant(Money(2500));
    Game().UpdateMoneyInterval(Money(1000));
    RunFor(0.9f);
    EXPECT_EQ(Balance(), 2500);
    RunFor(0.6f);
    // Half of the second-long count-up has run, so half of 1000 has arrived. The margin allows for
    // frame steps.
    EXPECT_NEAR(Balance(), 3000, 20);

    Game().DetectAmount(Money(2000));
    Game().UpdateMoneyInstant(Money(50));
    Game().UpdateMoneyInterval(Money(250));
    RunFor(2.1f);
    // 2500 + 1000 - 2000 + 50 + 250, so the spending did not cut short the first reward still
    // counting.
    EXPECT_EQ(Game().totalMoney, Money(1800));
    EXPECT_EQ(Gui().totalMoney->text, "1.8K");
}

TEST_F(Economy, ARewardArrivesWholeOnAnyBalance) {
    Launch();
    // On the last, one frame's share of the reward is too small to change the balance.
    for (const auto& [balance, reward] : {std::pair{0.0, 0.75}, {5e9, 1234.0}, {3e15, 7e15}, {1e21, 2e6}}) {
        Game().totalMoney = Money(balance);
        Game().UpdateMoneyInterval(Money(reward));
        RunFor(2.1f);
        // Near 1e21 doubles lie 131072 apart, and the comparison tolerates four such steps. A lost
        // reward of 2e6 is more than that and would be noticed.
        EXPECT_DOUBLE_EQ(Balance(), balance + reward);
    }
}

TEST_F(Economy, GemGrantsOverlapAndASpendStaysSpent) {
    Launch();
    EventManagerScript::OnDiamondsUpdated(100);
    RunFor(1.5f);
    EXPECT_NEAR(Game().totalDiamonds, 50, 2);
    Game().DetectDiamonds(40);
    Game().UpdateDiamondsInterval(7);
    RunFor(2.5f);
    // 100 - 40 + 7, with the spend made halfway through the first grant.
    EXPECT_EQ(Gui().totalGems->text, "67");

    // Progress towards a spending goal is the latest purchase alone.
    Game().DetectDiamonds(2);
    EXPECT_EQ(platform.store.GetInt("GemsDetectAchievement"), 2);
}

TEST_F(Economy, LeavingDuringACountUpPaysItOnce) {
    const std::function<void()> waysToLeave[] = {
        [&] { engine->SetFocus(false), engine->SetFocus(true); },
        [&] { engine->SetPaused(true), engine->SetPaused(false); },
        [&] { Relaunch(), Launch(); },
    };
    Launch();
    int rewards = 0;
    for (const auto& leave : waysToLeave) {
        // Leaves once during the initial wait and once halfway through the count-up.
        for (const float playedOn : {0.f, 1.5f}) {
            Game().UpdateMoneyInterval(Money(100));
            Game().UpdateDiamondsInterval(10);
            ++rewards;
            RunFor(playedOn);
            leave();
            platform.store.DropUnflushed();
            EXPECT_EQ(DataManager::TotalMoney(), Money(100 * rewards));
            EXPECT_EQ(DataManager::TotalDiamonds(), 10 * rewards);
            // Long enough for a count-up that was wrongly kept alive to pay a second time.
            RunFor(3);
            EXPECT_EQ(Gui().totalMoney->text, std::to_string(100 * rewards));
            EXPECT_EQ(Gui().totalGems->text, std::to_string(10 * rewards));
        }
    }
}

TEST_F(Economy, QuittingBeforeTheFirstFrameLeavesTheSaveAlone) {
    Launch();
    Game().UpdateMoneyInstant(Money(777));
    Relaunch();
    // A session that is built and ended without a Launch must not overwrite the 777.
    Build();
    Relaunch();
    Launch();
    EXPECT_EQ(Balance(), 777);
}

TEST_F(Economy, MoneyAndGemsStayWithinWhatCanBeStored) {
    Launch();
    Game().DetectAmount(Money(5000));
    Game().UpdateDiamondsInterval(-5);
    RunFor(3);
    EXPECT_EQ(Game().totalMoney, Money());
    EXPECT_EQ(Game().totalDiamonds, 0);

    // Two grants of the largest int overflow if simply added, which could leave a negative total
    // after the relaunch.
    for (int i = 0; i < 2; ++i)
        Game().UpdateDiamondsInterval(std::numeric_limits<int>::max());
    Relaunch();
    Launch();
    EXPECT_GT(Game().totalDiamonds, 0);
}

TEST_F(Economy, AnyOneDamagedValueLeavesAGameThatEarns) {
    Launch();
    Relaunch();
    // Taken after a complete session, so it holds the keys that the game itself has saved.
    const MemoryStore::Values sound = platform.store.All();
    const MemoryStore::Value damages[] = {"garbage", std::int64_t{-7}, std::int64_t{2147483647}, -1e30};
    for (const auto& entry : sound) {
        for (const MemoryStore::Value& damage : damages) {
            SCOPED_TRACE(entry.first);
            // All keys are rewritten, because the round before has played on and left its own
            // damage behind.
            for (const auto& [key, value] : sound)
                platform.store.Set(key, key == entry.first ? damage : value);
            Launch();
            Game().UpdateMoneyInstant(Money(1, MoneyPrefix::M));
            Gui().UpdateEmployeeEarning();
            Gui().UpdateEmployeeSpeed();
            Gui().UpdateEmployeeCount();
            EXPECT_GT(Game().EmployeeSpeed(), 0);
            EXPECT_GT(Game().GetUpgradesAverage().value, 0);
            Relaunch();
        }
    }
}

TEST_F(Economy, BonusesEndWithTheFirstOfTheirKind) {
    Launch();
    int endings = 0;
    Game().goldenMaterialDisableMethod.Add(Root(), [&] { ++endings; });
    Game().superDisableMethod.Add(Root(), [&] { ++endings; });
    for (int i = 0; i < 2; ++i) {
        Game().ActivateSpeedBooster();
        Game().ActivateGoldenBooster();
        Game().ActivateSuperBooster();
        RunFor(14.9f);
    }
    EXPECT_EQ(Game().boostFactor, 2);
    EXPECT_EQ(Game().goldenEarningFactor, 4);
    EXPECT_TRUE(Game().tempBooster && Game().IsGoldenActive && Game().IsSuperActive);
    EXPECT_EQ(platform.store.GetInt("GoldenBoosterAchievement"), 2);

    // This makes 30.2 s since the first activation but only 15.3 s since the second, so the second
    // has not extended the bonus.
    RunFor(0.4f);
    EXPECT_EQ(Game().boostFactor, 1);
    EXPECT_FALSE(Game().tempBooster || Game().IsGoldenActive || Game().IsSuperActive);
    EXPECT_EQ(endings, 2);
}

TEST_F(Economy, TheSpeedBonusLeavesAShopBoosterItsFactor) {
    Launch();
    Game().UpdateBooster(5);
    Game().ActivateSpeedBooster();
    // The bonus alone gives a factor of 2 and must not replace the larger 5, neither now nor on
    // ending.
    EXPECT_EQ(Game().boostFactor, 5);
    RunFor(31);
    EXPECT_EQ(Game().boostFactor, 5);
}

TEST_F(Economy, OnlyAShortStillPressIsAClick) {
    Launch();
    const auto isClick = [this](float pixels, float seconds) {
        Input::Current().Press(0, {100, 100});
        RunFor(seconds);
        Input::Current().Release(0, {100 + pixels, 100});
        RunFor(0.1f);
        return Game().IsAllowClick;
    };
    // The limits lie between 9 and 12 pixels and between 0.9 and 1.2 seconds.
    EXPECT_TRUE(isClick(9, 0.9f));
    EXPECT_FALSE(isClick(12, 0.1f));
    EXPECT_FALSE(isClick(0, 1.2f));
}

} // namespace
} // namespace tarnvale
