/*
 * Checks the level-up panel: what each way of claiming pays, when a due level opens by itself, how
 * long the next bar takes and when the game asks to be liked or rated. Tests store a level and a
 * bar progress, where 1.0 means that the level is due from the start. A claim raises the level and
 * empties the bar, so a further claim has to wait about 30 s for the bar to fill.
 */
#include "play/CashOfferFixture.h"
#include "progression/level/HudScript.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {
namespace {

class LevelUpTest : public CashOfferFixture {
protected:
    // Comes to 175, the amount that the panel shows and that each way of claiming multiplies.
    static constexpr double kReward = 0.35 * 500;

    /// With a level due, and well short of any level at which the game asks whether it is liked.
    void StartDue() { StartIdle({{"CurrentLevel", 4}, {"LevelFillBarProgress", 1.0}}); }

    /// Claims the level that is due, and gives whether the game then asks to be liked or rated.
    bool IsAskedAfter(const std::string& claim) {
        // An empty bar takes 30 s to fill, so 31 also covers a claim that follows straight on
        // another.
        Tap("open.level", 31);
        Claim(claim);
        player.Wait(3);
        const bool isAsked = IsReady("likeUs.yes") || IsReady("rateUs.rate");
        if (isAsked)
            Tap(IsReady("likeUs.yes") ? "likeUs.yes" : "rateUs.later", 2);
        // A yes to likeUs can lead on to rateUs, which has to be put off as well, or it would stay
        // in the way of the next claim.
        player.Wait(1.5);
        if (IsReady("rateUs.later"))
            Tap("rateUs.later");
        return isAsked;
    }
};

TEST_F(LevelUpTest, EachClaimPaysItsMultipleAndStartsTheNextBar) {
    StartDue();
    GiveGems(10);
    int level = 4;
    // The bar is full at the start and refills before each later round. The 10 gems pay for one
    // claim, so the gems end at 0.
    for (const auto& [control, times] :
         {std::pair{"levelUp.close", 1}, {"levelUp.grant", 7}, {"levelUp.gems", 3}}) {
        Tap("open.level", 31);
        EXPECT_EQ(TextOf("levelUp.amount"), "$ 175");
        EXPECT_FALSE(IsReady("levelUp.close")) << "it comes late";
        EXPECT_NEAR(Claim(control), times * kReward, 0.01) << control;
        EXPECT_EQ(TextOf("level"), "Lvl " + std::to_string(++level));
        EXPECT_FALSE(IsReady("open.level"));
    }
    EXPECT_EQ(State().gems, 0);
}

TEST_F(LevelUpTest, TheVideoPaysAsTheDirectGrantDoes) {
    player.options.config.offers = Config::Offers::Video;
    StartDue();
    Tap("open.level");
    EXPECT_NEAR(Claim("levelUp.video"), 7 * kReward, 0.01);
    EXPECT_EQ(State().level, 5);
}

TEST_F(LevelUpTest, TooFewGemsClaimNothing) {
    StartDue();
    // One gem short of the price of 10. The refusal must leave the level due, so that it can still
    // be claimed for nothing.
    GiveGems(9);
    Tap("open.level");
    EXPECT_EQ(Claim("levelUp.gems"), 0);
    EXPECT_EQ(State().level, 4);
    Tap("notEnough.close");
    EXPECT_NEAR(Claim("levelUp.close"), kReward, 0.01);
    EXPECT_EQ(State().gems, 9);
}

TEST_F(LevelUpTest, ADueLevelOutlastsARelaunchAndOnceClaimedIsNotOfferedAgain) {
    StartDue();
    Relaunch();
    Claim("open.level");
    Claim("levelUp.close");

    // From the shop's closing on, a level that is due opens by itself.
    Tap("open.shop");
    Tap("shop.close");
    Tap("open.settings");
    Tap("settings.close");
    player.Wait(1);
    EXPECT_EQ(State().popups, Popups{});
    EXPECT_EQ(State().level, 5);

    Tap("open.settings");
    // The next bar fills behind the settings. The level then opens as they close, with no tap on
    // open.level.
    player.Wait(30);
    Tap("settings.close");
    EXPECT_EQ(State().popups, Popups{"levelUp"});
    Claim("levelUp.grant");
    EXPECT_EQ(State().popups, Popups{});
    player.Until("levelUp.grant", 30);
}

TEST_F(LevelUpTest, AFreeClaimAsksAtTheLevelThatItReachesAndTheOthersAtTheLevelThatTheyLeave) {
    // The asking level is 3. A free claim at level 2 reaches 3 and asks, a grant at level 2 counts
    // as 2 and does not, and a grant at level 3 counts as 3 and does.
    const std::tuple<int, const char*, bool> cases[]{
        {2, "levelUp.close", true}, {2, "levelUp.grant", false}, {3, "levelUp.grant", true}};
    for (const auto& [level, claim, isAsked] : cases) {
        StartIdle({{"CurrentLevel", level}, {"LevelFillBarProgress", 1.0}});
        EXPECT_EQ(IsAskedAfter(claim), isAsked) << level << " " << claim;
        player.Quit();
    }
}

TEST_F(LevelUpTest, WithinALaunchTheGameAsksAgainOnlyOnceItHasRunForItsDelay) {
    // The three claims reach levels 3, 4 and 5, each of which may ask. The second comes after
    // about one bar of 30 s, too soon for the delay of 100, and the third after another 60 s.
    StartIdle({{"CurrentLevel", 2},
               {"LevelFillBarProgress", 1.0},
               {"rating_display_2", 4},
               {"rating_display_3", 5},
               {"rating_time_delay", 100}});
    EXPECT_TRUE(IsAskedAfter("levelUp.close"));
    EXPECT_FALSE(IsAskedAfter("levelUp.close")) << "too soon";
    player.Wait(60);
    EXPECT_TRUE(IsAskedAfter("levelUp.close"));
}

TEST_F(LevelUpTest, TheQuestionWaitsForAPanelThatThePlayerOpensMeanwhile) {
    StartIdle({{"CurrentLevel", 2}, {"LevelFillBarProgress", 1.0}});
    Tap("open.level", 31);
    Claim("levelUp.close");
    Tap("open.settings");
    player.Wait(8);
    EXPECT_FALSE(IsReady("likeUs.yes"));
    Tap("settings.close");
    player.Until("likeUs.yes", 1);
}

TEST_F(LevelUpTest, ABarThatWasPartlyFilledRunsForWhatIsLeftOfItInWholeTenths) {
    const auto isDue = [] { return GamePlayGuiNew::Instance->HudScriptManager->levelButton->IsOn(); };
    // A full bar takes 30 s, or 3 s for each tenth. At 0.55 the missing 0.45 counts as five
    // tenths, 15 s, and at 0.95 the last half tenth still takes 3 s. At 0.1 the whole 30 s are
    // expected.
    const std::pair<double, double> cases[]{{0, 30}, {0.1, 30}, {0.55, 15}, {0.95, 3}, {1, 0}};
    for (const auto& [progress, seconds] : cases) {
        Start(Preset::Played, Tuned({{"CurrentLevel", 4}, {"LevelFillBarProgress", progress}}));
        // A full bar is due at once, and half a second before that there is nothing to check.
        if (seconds > 0) {
            player.Wait(seconds - 0.5);
            EXPECT_FALSE(isDue()) << progress;
        }
        player.Wait(1);
        EXPECT_TRUE(isDue()) << progress;
        player.Quit();
    }
}

TEST_F(LevelUpTest, ASaveThatHasLostItsLevelStillLevelsUp) {
    StartIdle({{"CurrentLevel", 0}});
    Tap("open.level", 31);
    Claim("levelUp.close");
    EXPECT_EQ(State().level, 1);
}

} // namespace
} // namespace tarnvale
