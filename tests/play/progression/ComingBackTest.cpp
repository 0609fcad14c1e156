/*
 * Plays out absences and checks the offline offer that meets the returning player: what it pays,
 * which panels it waits behind and when it stays away. A test starts an idle game, lets time pass
 * with Away or Relaunch, then reads offline.amount or claims through one of the offline controls.
 * An empty offline.amount stands for no offer.
 */
#include "play/CashOfferFixture.h"

namespace tarnvale {
namespace {

constexpr double kPrice = 500;
constexpr double kTenMinutes = 600;
// Ten minutes pay 2 * kPrice, so at that rate three hours would come to 36 * kPrice. The tests
// expect 12 * kPrice, which is one hour's worth.
constexpr double kThreeHours = 3 * 3600;

using ComingBackTest = CashOfferFixture;

TEST_F(ComingBackTest, EachWayToCollectPaysItsMultipleOnce) {
    StartIdle();
    GiveGems(10);
    player.Away(kTenMinutes);
    EXPECT_EQ(TextOf("offline.amount"), "$ 1.0K");
    EXPECT_NEAR(Claim("offline.collect"), 2 * kPrice, 0.01);
    player.Away(kThreeHours);
    EXPECT_NEAR(Claim("offline.gems"), 3 * 12 * kPrice, 0.01);

    player.Away(kTenMinutes);
    // The 10 gems went on the claim before, so this one pays nothing and opens notEnough. The
    // offer survives the refusal and still pays through offline.grant.
    EXPECT_EQ(Claim("offline.gems"), 0) << "the gems are spent";
    Tap("notEnough.close");
    EXPECT_NEAR(Claim("offline.grant"), 5 * 2 * kPrice, 0.01);

    player.Away(5);
    EXPECT_EQ(TextOf("offline.amount"), "");
    Relaunch();
    player.Wait(1);
    EXPECT_EQ(TextOf("offline.amount"), "");
}

TEST_F(ComingBackTest, TheOfferWaitsOutTheShopAndAShorterAbsence) {
    StartIdle();
    Tap("open.shop");
    player.Away(kThreeHours);
    player.Wait(1);
    // The 40 seconds must neither replace nor add to the three hours held back behind the shop.
    player.Away(40);
    EXPECT_EQ(State().popups, Popups{"shop"});
    Tap("shop.close");
    EXPECT_NEAR(Claim("offline.collect"), 12 * kPrice, 0.01);
    EXPECT_EQ(State().popups, Popups{});
}

TEST_F(ComingBackTest, NoOfferInterruptsTheTutorial) {
    StartIdle({{"TutorialCompleteIndex", 4}});
    player.Away(kThreeHours);
    player.Wait(1);
    EXPECT_EQ(TextOf("offline.amount"), "");
    EXPECT_EQ(State().popups, Popups{});
}

TEST_F(ComingBackTest, TheNextDayOpensWithTheDailyRewardAndThenTheOffer) {
    player.options.config.offers = Config::Offers::Video;
    StartIdle();
    Relaunch(25 * 3600, {{"TimerExpire", 0}});
    player.Wait(1);
    EXPECT_EQ(TextOf("offline.amount"), "");
    Tap("daily.close");
    EXPECT_NEAR(Claim("offline.video"), 5 * 12 * kPrice, 0.01);
    EXPECT_EQ(TextOf("offline.amount"), "");
}

TEST_F(ComingBackTest, AnUnreadableMomentIsReportedAndGivesNoOffer) {
    StartIdle();
    testing::internal::CaptureStderr();
    Relaunch(kThreeHours, {{"OfflineGetRewardString", "yesterday"}});
    player.Wait(1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\"OfflineGetRewardString\""), std::string::npos);
    EXPECT_EQ(TextOf("offline.amount"), "");
    player.Away(kTenMinutes);
    EXPECT_NEAR(Claim("offline.collect"), 2 * kPrice, 0.01);
}

} // namespace
} // namespace tarnvale
