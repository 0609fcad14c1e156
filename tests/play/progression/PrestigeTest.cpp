/*
 * Checks that a prestige reset carries the player's progress through, that play before it is not
 * paid as an absence, and that the bonus pages lead back to the main screen. A reset opens the
 * panel, takes one of its choices, passes through kResetScene and waits for the game to come up
 * again. What is read before it, such as State(), has to be copied to be compared afterwards.
 */
#include "core/tuning/Preferences.h"
#include "play/GameFixture.h"
#include "progression/boosters/BoosterManagerNew.h"
#include "progression/prestige/PrestigeSystemUi.h"
#include "scenes/AllScenes.h"

namespace tarnvale {
namespace {

class PrestigeTest : public GameFixture {
protected:
    // The setting has to be in place before Start, so a test that wants it off changes it first.
    PrestigeTest() { player.options.config.prestige = true; }

    void Reset(const char* choice) {
        Tap("open.prestige");
        Tap(choice);
        // A failed ASSERT_TRUE leaves this helper but not the test that called it, which goes on
        // with its next line.
        ASSERT_TRUE(player.WaitFor([] { return State().scene == kResetScene; }, 2));
        player.WaitForGame();
    }
};

TEST_F(PrestigeTest, ThereIsNoButtonUnlessConfigured) {
    player.options.config.prestige = false;
    Start(Preset::Played);
    player.Until("open.daily", 1);
    EXPECT_FALSE(IsReady("open.prestige"));
}

TEST_F(PrestigeTest, AResetKeepsEverything) {
    Start(Preset::Full);
    player.Wait(4);
    GiveMoney(5e9);
    GiveGems(7);
    BoosterManagerNew::Instance->ActivateNewBooster(3, 600);
    const GameState before = State();
    // Both choices run in the same game, so the second also shows that the first left everything
    // in order. PrestigeSet tells them apart.
    for (const auto& [choice, stored] : {std::pair{"prestige.reset", 1}, {"prestige.cost", 0}}) {
        Reset(choice);
        player.Wait(4);
        const GameState after = State();
        // The machines earn on meanwhile, so the money may grow but must not shrink.
        EXPECT_GE(after.money, before.money);
        EXPECT_EQ(after.gems, before.gems);
        EXPECT_EQ(after.level, before.level);
        EXPECT_EQ(after.machines, 12);
        EXPECT_EQ(after.stations, 12);
        EXPECT_EQ(after.boostFactor, 3);
        EXPECT_EQ(player.Store().GetInt("PrestigeSet", -1), stored);
    }
    player.Until("open.vip", 50);
}

TEST_F(PrestigeTest, PlayBeforeAResetIsNoTimeAwayButAnAbsenceAfterItIs) {
    Start(Preset::Played, Tuned());
    // From the second launch on, the moment of the last leaving is stored.
    Relaunch();
    for (const char* choice : {"prestige.reset", "prestige.cost"}) {
        // Were the reset to count time from the last stored leaving, these 300 s of play would
        // come back as an offline offer.
        player.Wait(300);
        Reset(choice);
        player.Wait(2);
        EXPECT_EQ(TextOf("offline.amount"), "") << choice;
        EXPECT_TRUE(State().popups.empty()) << choice;
    }
    player.Away(600);
    player.Wait(1);
    EXPECT_EQ(State().popups, Popups{"offline"});
    EXPECT_NE(TextOf("offline.amount"), "");
}

TEST_F(PrestigeTest, TheResetForGemsAddsThem) {
    Start(Preset::Played, {{"PrestigeMultiplier", 0.9}});
    Reset("prestige.gems");
    EXPECT_EQ(State().gems, 200);
}

TEST_F(PrestigeTest, TheBonusPagesLeadBackToTheMainScreen) {
    Start(Preset::Played);
    Tap("open.prestige");
    Tap("prestige.bonus");
    player.Until("prestigeBonus.close", 1);
    EXPECT_EQ(TextOf("prestigeBonus.current"), "Current bonus: 0%");
    EXPECT_FALSE(IsReady("prestigeBonus.reset"));
    Tap("prestigeBonus.close");
    Tap("open.prestige");
    Tap("prestige.bonus");

    // Nothing in the game earns a bonus, so the other two pages are reached with made-up figures.
    Economy().CurrentOpenProceduresCount = 3;
    Preferences::Instance().prestige_bonus_percentage = 2.5f;
    // The figures were set behind the page's back, so its texts have to be refreshed before they
    // are read. Three times 2.5 gives the 7.5%, and the grant doubles it to 15%.
    Scenes::Current().Find<PrestigeSystemUi>()->UpdateTexts();
    EXPECT_EQ(TextOf("prestigeBonus.gain"), "+7.5% profit");
    Tap("prestigeBonus.reset");
    Tap("prestigeClaim.grant");
    EXPECT_EQ(TextOf("prestigeDone.profit"), "Profit +15%");
    Tap("prestigeDone.close");
    player.Until("open.prestige", 1);
    EXPECT_TRUE(State().popups.empty());
}

} // namespace
} // namespace tarnvale
