/*
 * Plays the VIP visitor's visits through the controls a player would tap and reads the outcome
 * from labels, the balance, stored counters and open popups. The tests lean on one shared
 * condition, the visitor waving while his chest is active, because a visit takes time to reach
 * that stage. After the first test, which runs on the default timing, the others set
 * vip_time_frequency to bring him at a chosen moment.
 */
#include "play/OffersFixture.h"
#include "production/Contacts.h"
#include "progression/vip/VipScript.h"

namespace tarnvale {
namespace {

const VipScript& Visitor() {
    return *GameManagerNew::Instance->vipScript;
}

// Handed to WaitFor as a plain function, so it looks the script up afresh at each call and holds
// no pointer between frames.
bool IsWavingByHisChest() {
    return Visitor().vipAnimator->State() == "Waving" && Visitor().chestObject->IsActive();
}

using VisitorOfferTest = OffersFixture;

TEST_P(VisitorOfferTest, HePaysOnceAVisitWhetherHeOrHisButtonIsTapped) {
    StartAlone();
    int visits = 0;
    for (const char* control : {"visitor", "open.vip"}) {
        player.Wait(26);
        // Runs both before the first visit and after the first offer was taken, so it also shows
        // that the wait starts over.
        EXPECT_FALSE(IsReady("open.vip"));
        ASSERT_TRUE(player.WaitFor(IsWavingByHisChest, 15));
        Tap(control);
        player.Wait(0.1);
        EXPECT_EQ(TextOf("vip.amount"), "2.0K");
        // Read before the offer is taken. The check below accepts 2000 up to 2000 plus eight
        // barrels' pay, so a reward short of 2000 fails.
        const double before = State().money;
        TakeOffer("vip");
        player.Wait(2);
        // The machine earns a few barrels meanwhile.
        EXPECT_NEAR(State().money - before, 2000 + 4 * kBarrelPay, 4 * kBarrelPay);
        // The count goes to 1 after the tap on him and to 2 after the tap on his button, so a
        // visit counted twice would show.
        EXPECT_EQ(player.Store().GetInt("VipBonusAchievement", 0), ++visits);
        EXPECT_FALSE(Visitor().vipObject->IsActive());
        EXPECT_TRUE(State().popups.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, VisitorOfferTest, OffersFixture::Both(), OffersFixture::NameOf);

using VisitorTest = MachineFixture;

TEST_F(VisitorTest, TurnedAwayAtAnyMomentHeComesBackAndReachesHisStage) {
    StartAlone({{"vip_time_frequency", 2}});
    // In the air, while the stage rises, and on it.
    for (const double seconds : {1., 4.8, 12.}) {
        player.Until("open.vip", 5);
        player.Wait(seconds);
        Tap("open.vip");
        Tap("vip.close");
        player.Wait(1.5);
        EXPECT_FALSE(Visitor().vipObject->IsActive());
        EXPECT_FALSE(Visitor().stageToPop->IsActive());
        // The tiers must be back at full scale even if the visit was cut short while they were
        // still growing.
        for (const Ref<Object>& tier : Visitor().stageToScale)
            EXPECT_EQ(tier->LocalScale(), Vec3(1));
    }
    EXPECT_TRUE(player.WaitFor(IsWavingByHisChest, 15));
    // Three refusals must not create the key at all, since only a taken offer counts.
    EXPECT_FALSE(player.Store().HasKey("VipBonusAchievement"));
}

TEST_F(VisitorTest, ATapThatClosesAPanelOverHimDoesNotReachHim) {
    StartAlone({{"vip_time_frequency", 1}});
    ASSERT_TRUE(player.WaitFor(IsWavingByHisChest, 15));
    // So large that he is under any button.
    Visitor().vipObject->Add<Collider>({.size = Vec3(150), .layers = kVisitorLayer});
    Tap("open.settings");
    player.Wait(0.5);
    Tap("settings.close");
    player.Wait(0.1);
    EXPECT_FALSE(IsReady("vip.close"));
    // With no panel over him the same large collider does open the offer, which proves that the
    // silence after settings.close was not a collider out of reach.
    player.TapAt({270, 500});
    player.Until("vip.close", 1);
}

TEST_F(VisitorTest, ALevelReachedWhileHisOfferIsOpenWaitsForItsClose) {
    StartAlone({{"vip_time_frequency", 1}, {"CurrentLevel", 4}});
    // Until a marked panel has closed once, no level-up opens by itself at all.
    Tap("open.shop");
    Tap("shop.close");
    ASSERT_TRUE(player.WaitFor(IsWavingByHisChest, 15));
    Tap("visitor");
    player.Wait(31);
    EXPECT_TRUE(IsReady("vip.close"));
    // An empty amount means the level-up panel has not been shown behind the open offer.
    EXPECT_EQ(TextOf("levelUp.amount"), "");
    Tap("vip.close");
    player.Wait(0.1);
    EXPECT_EQ(State().popups, Popups{"levelUp"});
}

TEST_F(VisitorTest, TheSpaceKeyCallsHimAndHisOwnTimeBringsHimAgain) {
    StartAlone({{"vip_time_frequency", 14}});
    // With the frequency at 14, a visit within the next 10 seconds is owed to the key and not to
    // his own time.
    player.PressSpace();
    EXPECT_TRUE(player.WaitFor(IsWavingByHisChest, 10));
    // He has to leave first, or the next wait would pass at once on the same visit.
    EXPECT_TRUE(player.WaitFor([] { return !IsWavingByHisChest(); }, 10));
    EXPECT_TRUE(player.WaitFor(IsWavingByHisChest, 10));
}

TEST_F(VisitorTest, NobodyLandsWhenHeIsTunedOff) {
    StartAlone({{"vip_bonus", 0}, {"vip_time_frequency", 1}});
    // Gives his own time a chance to bring him before the key is tried, so both ways in are
    // covered.
    player.Wait(5);
    player.PressSpace();
    player.Wait(1);
    EXPECT_FALSE(Visitor().vipObject->IsActive());
    EXPECT_FALSE(IsReady("open.vip"));
}

} // namespace
} // namespace tarnvale
