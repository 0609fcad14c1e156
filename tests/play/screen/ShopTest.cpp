/*
 * Buys, watches and collects what the shop offers, and checks what is left after time has passed,
 * after an absence or after a relaunch. The fixture's helpers start the game with an exact number
 * of gems and wrap the taps of a purchase, so each test can state its prices and durations as
 * plain sums. Countdowns are compared by their leading characters, as the seconds keep running.
 * Later tests follow the panels that open over the shop and what must appear once it closes.
 */
#include "core/state/DataManager.h"
#include "play/GameFixture.h"
#include "progression/doubleprofit/PermanentEarningBonus.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {
namespace {

constexpr double kMinute = 60;

class ShopTest : public GameFixture {
protected:
    /// With no offline earnings, whose panel would come up after every absence.
    void StartWithGems(int gems, Values stored = {}) {
        // emplace keeps an entry that is already there, so a test can still pass its own value for
        // this key.
        stored.emplace("is_offline_earning_active", 0);
        Start(Preset::Played, Tuned(stored));
        // Grants the difference to the present balance, which may be negative, so the test starts
        // with exactly this many gems.
        GiveGems(gems - State().gems);
    }

    void OpenShop() {
        Tap("open.shop");
        player.Wait(0.4);
    }

    void BuyBooster(int index) {
        Tap("shop.booster." + std::to_string(index));
        // The price is taken by the first tap; this one closes the panel that confirms the
        // booster.
        Tap("booster.ok");
    }

    void ComeBackAfter(double seconds) {
        Relaunch(seconds);
        player.Wait(0.5);
    }

    void Watch(const std::string& placement) {
        WatchVideo("shop.video." + placement);
        player.Wait(3);
    }

    /// The start of a countdown's text.
    static std::string Leading(const std::string& label, std::size_t length) {
        // A length of 7 turns a text such as "01h 29m" plus seconds into a value that holds still
        // for the check.
        return TextOf(label).substr(0, length);
    }
};

TEST_F(ShopTest, BoostersAddUpExtendAndExpireAcrossRelaunches) {
    StartWithGems(100);
    OpenShop();
    BuyBooster(0);
    BuyBooster(2);
    // Tapped without booster.ok, so the panel stays up and its factor and time can be read.
    Tap("shop.booster.0");
    player.Wait(0.5);
    EXPECT_EQ(TextOf("booster.factor"), "x8");
    EXPECT_EQ(Leading("booster.left", 7), "01h 29m");
    EXPECT_EQ(State().gems, 100 - 10 - 45 - 10);

    ComeBackAfter(45 * kMinute);
    EXPECT_EQ(State().boostFactor, 8);
    // 45 and 20 minutes make 65. By then the twice bought booster has run out, the factor is down
    // from 8 to 4, and of the 90 minutes a little under 25 remain, which reads as 24m.
    ComeBackAfter(20 * kMinute);
    EXPECT_EQ(State().boostFactor, 4);
    EXPECT_EQ(Leading("booster.time", 3), "24m");
    // The last stretch passes without a relaunch, so the expiry must also be noticed by a game
    // that merely returns from the background.
    player.Away(25 * kMinute);
    player.Wait(0.5);
    EXPECT_EQ(State().boostFactor, 1);
    EXPECT_EQ(TextOf("booster.time"), "");
}

TEST_F(ShopTest, EachBoosterShowsItsTunedDurationAndWhatTheWholeHoursLeaveOut) {
    StartWithGems(0, {{"shop_boosters_time_string", "45,90,120,125"}});
    OpenShop();
    // Under an hour the minutes stand alone. From there on whole hours and the rest are split: 90
    // gives 1hr and +30min, 125 gives 2hrs and +5min, and 120 leaves no extra.
    const std::array<std::pair<const char*, const char*>, 4> expected{
        {{"45min", ""}, {"1hr", "+30min"}, {"2hrs", ""}, {"2hrs", "+5min"}}};
    for (int i = 0; i < std::ssize(expected); ++i) {
        const std::string label = "shop.booster." + std::to_string(i);
        EXPECT_EQ(TextOf(label + ".time"), expected[i].first) << i;
        EXPECT_EQ(TextOf(label + ".extra"), expected[i].second) << i;
    }
}

TEST_F(ShopTest, CountdownsOfADayOrMoreShowAllTheirHours) {
    constexpr int kFiveFold = 3;
    constexpr int kRounds = 13;
    // Thirteen purchases at 70 gems come to 910 and add up to 26 hours, two for each. The chest
    // gets 25 hours in seconds. Both lie beyond a day, where a clock that wraps at 24 would show
    // too few hours.
    StartWithGems(kRounds * 70, {{"free_chest_timer", 25 * 3600}});
    OpenShop();
    for (int round = 0; round < kRounds; ++round)
        BuyBooster(kFiveFold);
    EXPECT_EQ(State().gems, 0);
    EXPECT_EQ(Leading("booster.time", 7), "25h 59m");
    Tap("shop.silver");

    ComeBackAfter(kMinute);
    EXPECT_EQ(Leading("booster.time", 7), "25h 58m");
    OpenShop();
    // 25 hours less the minute away and the moments since the tap leaves 24:58 and some seconds.
    EXPECT_EQ(Leading("shop.silver.time", 5), "24:58");
}

TEST_F(ShopTest, MergedBoostersOutliveAGameThatIsKilledInTheBackground) {
    StartWithGems(105);
    OpenShop();
    // The prices are 10, 25 and 70, which use up the 105 gems exactly.
    for (const int index : {0, 1, 3})
        BuyBooster(index);
    // The kill follows straight after the loss of focus, so whatever is to survive must have been
    // stored by then.
    player.App().SetFocus(false);
    player.Kill();

    Start();
    player.Wait(0.5);
    EXPECT_EQ(State().boostFactor, 5);
    EXPECT_EQ(State().gems, 0);
    // The three boosters have become one of factor 5 that runs for their joint time of three and a
    // half hours.
    EXPECT_EQ(Leading("booster.time", 7), "03h 29m");
}

TEST_F(ShopTest, TheSpeedBonusNeitherReplacesNorEndsAShopBooster) {
    StartWithGems(25);
    OpenShop();
    BuyBooster(1);
    Economy().ActivateSpeedBooster();
    EXPECT_EQ(State().boostFactor, 3);
    // Longer frames keep the wait short to run: five minutes take 1200 frames at a quarter of a
    // second.
    player.frameSeconds = 0.25f;
    ASSERT_TRUE(player.WaitFor([] { return !Economy().tempBooster; }, 5 * kMinute));
    EXPECT_EQ(State().boostFactor, 3);
}

TEST_F(ShopTest, ATimeWarpPaysOnceWhetherItIsCollectedOrTheGameIsLeft) {
    StartWithGems(60);
    OpenShop();
    const std::string offered = TextOf("shop.warp.0.amount");
    Tap("shop.warp.0");
    EXPECT_EQ("$" + TextOf("warp.amount"), offered);
    EXPECT_FALSE(IsReady("shop.close"));
    const double before = State().money;
    Tap("warp.collect");
    player.Wait(2.5);
    const double warp = State().money - before;
    // Two digits are compared, since the label is rounded and the machine may add a little while
    // the money is counted up.
    EXPECT_EQ("$" + Money(warp).ToString().substr(0, 2), offered.substr(0, 3));

    Tap("shop.warp.0");
    // Leaves the game with the panel still open. The warp must be paid then, and the tolerance of
    // a tenth of a warp takes in what the machine earns meanwhile.
    player.Away(1);
    player.Wait(2.5);
    EXPECT_NEAR(State().money, 2 * warp, warp / 10);

    Tap("shop.warp.0");
    Relaunch();
    EXPECT_NEAR(State().money, 3 * warp, warp / 10);
    // Three warps at 20 gems use up the 60, so none was charged twice.
    EXPECT_EQ(State().gems, 0);
}

TEST_F(ShopTest, TheGoldenChestLeadsToTheGemsUntilItCanBePaidAndIsThenBoughtOnce) {
    StartWithGems(65);
    OpenShop();
    EXPECT_FALSE(IsReady("shop.golden"));
    Tap("shop.golden.short");
    player.Wait(0.5);
    Watch("free_gems");
    EXPECT_EQ(TextOf("shop.balance.gem"), "70");

    GiveGems(100);
    // Scrolls the button into view and throws if it has no position. Its y counts from the
    // opposite edge to the one TapAt uses, hence the subtraction below.
    const Vec2 button = Labels::BringIntoView("shop.golden").value();
    for (int tap = 0; tap < 30; ++tap)
        player.TapAt({button.x, player.options.engine.screenSize.y - button.y});
    player.Wait(0.3);
    // 70 and 100 gems make 170. One chest at 70 leaves 100, so the other 29 taps bought nothing.
    EXPECT_EQ(State().gems, 100);
    EXPECT_TRUE(Economy().isChestPanelOpen);
    EXPECT_EQ(Journalled("chest_box_open"), 1);
}

TEST_F(ShopTest, EachUpgradeCanBeHadForAVideo) {
    StartWithGems(0);
    OpenShop();
    for (const auto& [placement, level] : {std::pair{"hiring_upgrade", "upgrade.capacity.level"},
                                           {"speed_upgrade", "upgrade.speed.level"},
                                           {"profit_upgrade", "upgrade.profit.level"}}) {
        const std::string before = TextOf(level);
        Watch(placement);
        EXPECT_NE(TextOf(level), before) << placement;
    }
}

TEST_F(ShopTest, AnUpgradeAtItsCapIsNoLongerOfferedForAVideo) {
    // One step below both caps, so a single video takes each upgrade to its limit.
    StartWithGems(0,
                  {{"IsFirstTimeStart", 1}, {"EmployeeCurrentSpeed", 5.9f}, {"TotalEmployeesUnlocked", 49}});
    OpenShop();
    for (const auto& [placement, level] :
         {std::pair{"hiring_upgrade", "upgrade.capacity.level"}, {"speed_upgrade", "upgrade.speed.level"}}) {
        const std::string video = "shop.video." + std::string(placement);
        EXPECT_EQ(TextOf(video + ".amount"), "+1 level") << placement;
        Watch(placement);
        const std::string capped = TextOf(level);
        EXPECT_EQ(Labels::StatusOf(video), Labels::Status::Disabled) << placement;
        EXPECT_EQ(TextOf(video + ".amount"), "") << placement;
        // Another video comes in, and the last one had its reward.
        player.Until("shop.video.profit_upgrade", 10);
        // A fresh video must not bring the button back to life, nor may the level move again.
        EXPECT_EQ(Labels::StatusOf(video), Labels::Status::Disabled) << placement;
        EXPECT_EQ(TextOf(level), capped) << placement;
    }
    Tap("shop.close");
    Relaunch();
    OpenShop();
    for (const char* video : {"shop.video.speed_upgrade", "shop.video.hiring_upgrade"}) {
        EXPECT_EQ(Labels::StatusOf(video), Labels::Status::Disabled) << video;
        EXPECT_EQ(TextOf(video + std::string(".amount")), "") << video;
    }
    EXPECT_EQ(TextOf("shop.video.profit_upgrade.amount"), "+1 level");
}

TEST_F(ShopTest, GemPricesBelowZeroGiveWayToTheBuiltInOnes) {
    // The negative entries are the first booster, the second warp and the golden chest, which are
    // the offers tried below.
    StartWithGems(0, {{"shop_boosters_gems_amount", std::string("-10,25")},
                      {"shop_instant_cash_gems", std::string("20,-40")},
                      {"golden_chest_buy_gems", -70}});
    OpenShop();
    EXPECT_FALSE(IsReady("shop.golden"));
    for (const char* offer : {"shop.booster.0", "shop.warp.1"}) {
        Tap(offer);
        Tap("notEnough.close");
    }
    // A negative price that was charged would have added gems, and a purchase that went through
    // would have raised the factor.
    EXPECT_EQ(State().gems, 0);
    EXPECT_EQ(State().boostFactor, 1);
}

TEST_F(ShopTest, TheMainScreenComesBackWholeAfterGemsWereShortInTheShop) {
    StartWithGems(0);
    // Both answers must lead back to the same shop, so a single shop.close has to clear the screen
    // whichever was chosen.
    for (const char* answer : {"notEnough.close", "notEnough.shop"}) {
        OpenShop();
        Tap("shop.booster.0");
        Tap(answer);
        Tap("shop.close");
        player.Wait(0.5);
        EXPECT_TRUE(IsReady("freeGems")) << answer;
        EXPECT_TRUE(State().popups.empty()) << answer;
        EXPECT_EQ(State().boostFactor, 1);
    }
}

TEST_F(ShopTest, AnOfferThatWasShortOfGemsWaitsUnderTheShop) {
    Start(Preset::Played);
    // Takes away the whole balance, so the offer for gems on the offline panel is sure to fall
    // short.
    GiveGems(-State().gems);
    Relaunch(30 * kMinute);
    Tap("offline.gems");
    Tap("notEnough.shop");
    player.Until("shop.video.free_gems", 10);
    Tap("shop.close");
    // The offline panel was left open under the shop and can still be collected after it closes.
    Tap("offline.collect");
    player.Wait(0.5);
    EXPECT_TRUE(IsReady("freeGems") && IsReady("open.shop"));
    EXPECT_TRUE(State().popups.empty());
}

TEST_F(ShopTest, ALevelThatFellDueInTheShopOpensAsItCloses) {
    StartWithGems(0);
    OpenShop();
    DataManager::SetIsLevelUpReadyToShow(true);
    Tap("shop.warp.0");
    Tap("notEnough.close");
    // Closing a panel inside the shop must not bring the level-up forward; it waits for the shop
    // itself to close.
    EXPECT_TRUE(State().popups.empty());
    Tap("shop.close");
    player.Wait(0.5);
    EXPECT_EQ(State().popups, Popups{"levelUp"});
}

TEST_F(ShopTest, FreeGemsAndTheFreeChestComeBackAnHourAfterTheyWereTaken) {
    StartWithGems(0);
    Tap("freeGems");
    OpenShop();
    Tap("shop.silver");

    ComeBackAfter(40 * kMinute);
    EXPECT_EQ(State().gems, 5);
    EXPECT_FALSE(IsReady("freeGems"));
    // 40 minutes of the hour are gone, and the moments spent since the tap bring the rest just
    // under 20.
    EXPECT_EQ(Leading("freeGems.time", 5), "00:19");
    OpenShop();
    EXPECT_FALSE(IsReady("shop.silver"));
    EXPECT_EQ(Leading("shop.silver.time", 5), "00:19");

    ComeBackAfter(20 * kMinute);
    EXPECT_TRUE(IsReady("freeGems"));
    OpenShop();
    EXPECT_TRUE(IsReady("shop.silver"));
}

TEST_F(ShopTest, DoubleProfitIsExtendedOnceAndEarningsStayDoubledAfterIt) {
    StartWithGems(0);
    // The first grant gives five minutes, the second extends them to twenty, and the third must
    // change nothing.
    for (const char* left : {"04:5", "19:5", "19:5"}) {
        PermanentEarningBonus::Instance->DailyRewardedToUser();
        player.Wait(0.5);
        EXPECT_EQ(Leading("doubleProfit.time", 4), left);
    }
    ComeBackAfter(10 * kMinute);
    EXPECT_EQ(Leading("doubleProfit.time", 3), "09:");

    player.Away(10 * kMinute);
    player.Wait(0.5);
    EXPECT_EQ(TextOf("doubleProfit.time"), "");
    // The countdown is over but the factor of 2 stays, as the title says, while the stored state
    // of the booster returns to 0.
    EXPECT_EQ(Economy().permanentEarningFactor, 2);
    EXPECT_EQ(DataManager::BoosterPermanentState(), 0);
}

} // namespace
} // namespace tarnvale
