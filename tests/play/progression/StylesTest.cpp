/*
 * Checks machine styles, from the cards that chests give to the swapped machine and its higher
 * pay, and the guide that leads a player to a free golden chest. Most tests store card counts or
 * style indices, swap through the styles panel and read the result from the machines, the texts or
 * a second launch. The guide tests share StartGuide and FinishGuide, which stand for its
 * appearance and its full course. Several tests check that panels, chests and questions hold each
 * other back in the right order.
 */
#include "core/state/DataManager.h"
#include "play/ChestFixture.h"
#include "screen/panels/RateUsManager.h"

namespace tarnvale {
namespace {

class StylesTest : public ChestFixture {
protected:
    static Sprite LookOf(int machine) {
        return MachinesHandlerNew::Instance->allLockers.at(machine)->barIcon;
    }

    /// What the next barrel of a lone machine pays.
    double NextPayout() {
        const double before = State().money;
        player.WaitFor([before] { return State().money > before; }, 10);
        return State().money - before;
    }

    /// The guide is due 15 s after a launch with enough machines.
    void StartGuide(Values stored = {}) {
        // With styles_guide_call at 0 one machine is enough for the guide. The wait of 17 s leaves
        // 2 s to spare.
        stored.insert({{"ChestTutorialDone", 0}, {"styles_guide_call", 0}});
        StartAlone(stored);
        ASSERT_TRUE(player.WaitFor([] { return !TextOf("styles.guide").empty(); }, 17));
    }

    void FinishGuide() {
        Tap("open.styles");
        EXPECT_EQ(TextOf("styles.guide"), "");
        // Until the free chest is taken the guide leaves no way out of either panel, which is why
        // the shop is also checked for its close button below.
        EXPECT_FALSE(IsReady("styles.close"));
        Tap("styles.shop");
        player.Until("shop.freeGolden", 1);
        EXPECT_FALSE(IsReady("shop.close"));
        Tap("shop.freeGolden");
        WatchChest();
        // A single tap has to reach the main screen, whichever of the two panels the chest has
        // left open.
        Tap(IsReady("shop.close") ? "shop.close" : "styles.close");
        ExpectMainScreen();
    }
};

TEST_F(StylesTest, ChestsLeadToAStyleThatSwapsTheMachineDoublesItsPayAndLasts) {
    StartAlone();
    GiveGems(210);
    Tap("open.shop");
    // Stops at the first chest that makes the land style ready, and after three at the latest.
    for (int chest = 0; chest < 3 && !IsReady("styles.land"); ++chest) {
        Tap("shop.golden");
        WatchChest();
    }
    player.Wait(2);
    const double pay = NextPayout();
    // With a pay of 0, the comparison with twice the pay further down would hold without showing
    // anything.
    ASSERT_GT(pay, 0);
    // Worked out before the swap uses up 15 cards: 17 cards would leave 2, shown as 2/30, as the
    // following style needs 30.
    const std::string surplus = std::to_string(Land().upgradesNo - 15) + "/30";
    const Object& old = Machine(0).Owner();

    Tap("styles.land");
    EXPECT_EQ(TextOf("styles.land.boost"), "x2");
    player.Wait(2);
    ExpectMainScreen();
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(State().machines, 1);
    EXPECT_EQ(LookOf(0), "machine-land-1");
    EXPECT_NEAR(NextPayout(), 2 * pay, 0.01);
    EXPECT_EQ(Journalled("machine_upgrade"), 1);

    Relaunch();
    player.Wait(1.1);
    EXPECT_EQ(LookOf(0), "machine-land-1");
    EXPECT_NEAR(NextPayout(), 2 * pay, 0.01);
    Tap("open.styles");
    EXPECT_EQ(TextOf("styles.land.cards"), surplus);
}

TEST_F(StylesTest, ASwapReplacesAMachineWithoutCountingANewOne) {
    // Gives what follows the slash, so that 1/4 becomes 4. In a text without a slash, npos + 1
    // wraps round to 0 and the whole text comes back.
    const auto trainRoom = [] {
        const std::string count = TextOf("carrier.land");
        return count.substr(count.find('/') + 1);
    };
    // A swap that counted as building a machine would move this progress on from 1/3.
    const auto builtGoal = [this] {
        Tap("open.achievements");
        const std::string progress = TextOf("achievement.2.progress");
        Tap("achievements.close");
        return progress;
    };
    StartAlone({{"LandMachineupgradeNo", 15}});
    ASSERT_TRUE(player.WaitFor([] { return !TextOf("carrier.land").empty(); }, 5));
    const std::string room = trainRoom();
    EXPECT_EQ(builtGoal(), "1/3");

    Tap("open.styles");
    Tap("styles.land");
    player.Wait(2);
    ExpectMainScreen();
    EXPECT_EQ(LookOf(0), "machine-land-1");
    EXPECT_EQ(trainRoom(), room);
    EXPECT_EQ(builtGoal(), "1/3");

    Relaunch();
    ASSERT_TRUE(player.WaitFor([] { return !TextOf("carrier.land").empty(); }, 5));
    EXPECT_EQ(trainRoom(), room);
    EXPECT_EQ(builtGoal(), "1/3");
}

TEST_F(StylesTest, CarriersGoOnEmptyingTheMachinesOfEveryTerrainAfterASwap) {
    StartWithMachines(
        3, {{"LandMachineupgradeNo", 15}, {"SandMachineupgradeNo", 15}, {"WaterMachineupgradeNo", 15}});
    for (const std::string terrain : {"land", "sand", "water"}) {
        Tap("open.styles");
        Tap("styles." + terrain);
        player.Wait(1.5);
        ExpectMainScreen();
    }
    EXPECT_EQ(State().machines, 3);
    for (int machine = 0; machine < 3; ++machine) {
        EXPECT_TRUE(LookOf(machine).ends_with("-1"));
        // Looked up after the swaps, because a swap puts another machine in the place of the old
        // one.
        const auto& storage = *Machine(machine).barrelStorage;
        int last = 0;
        // Each poll stores the present count in last and compares the one before with it. A fall,
        // say from 4 to 1, means that a carrier has taken barrels away.
        const auto isEmptied = [&] { return std::exchange(last, storage.countIndex) > storage.countIndex; };
        EXPECT_TRUE(player.WaitFor(isEmptied, 60)) << LookOf(machine);
    }
}

TEST_F(StylesTest, LeavingInTheFirstSecondLosesNothing) {
    Start(Preset::Played, {{"LandMachinemachineNo", 2}, {"SandMachineupgradeNo", 9}});
    player.Away(1);
    Relaunch();
    player.Wait(1.1);
    Tap("open.styles");
    EXPECT_EQ(TextOf("styles.land.max"), "MAX");
    // The land and sand values differ on purpose: one style is at its end, the other has 9 cards
    // and no swap, and both have to come back unchanged.
    EXPECT_EQ(Styles().Row(MachineType::SandMachine).machineNo, 0);
    EXPECT_EQ(Styles().Row(MachineType::SandMachine).upgradesNo, 9);
    EXPECT_TRUE(MachineStyles::IsChestTutorialDone());
}

TEST_F(StylesTest, DamagedIndicesAndListsLeaveWorkingStyles) {
    // Indices out of range fall back to the first look, and impossible card counts to 0. The lists
    // cannot be read as written, so the 15 cards, the boost of 2 and the 35 checked below are what
    // the game uses in their place.
    StartWithMachines(3, {{"LandMachinemachineNo", 99},
                          {"SandMachinemachineNo", -4},
                          {"SandMachineupgradeNo", -7},
                          {"LandMachineupgradeNo", std::numeric_limits<int>::max()},
                          {"WaterMachineupgradeNo", 15},
                          {"meta_total_upgrades_string", "15,lots"},
                          {"meta_cash_boost_string", ""},
                          {"meta_upgrades_percentage_string", ";"}});
    EXPECT_EQ(LookOf(0), "machine-land-0");
    EXPECT_EQ(LookOf(1), "machine-sand-0");
    Tap("open.styles");
    EXPECT_EQ(TextOf("styles.land.cards"), "0/15");
    EXPECT_EQ(TextOf("styles.sand.cards"), "0/15");
    Tap("styles.water");
    player.Wait(1.5);
    EXPECT_EQ(LookOf(2), "machine-water-1");
    EXPECT_EQ(MachinesHandlerNew::Instance->waterStyleCashBoost, 2);
    EXPECT_EQ(Styles().GetUpgradesPercentage(0), 35);
}

TEST_F(StylesTest, TheShopReturnsToTheStylesThatOpenedIt) {
    Start(Preset::Played);
    Tap("open.styles");
    Tap("styles.shop");
    Tap("shop.close");
    Tap("styles.close");
    ExpectMainScreen();
}

TEST_F(StylesTest, ALevelThatIsReachedMeanwhileDoesNotCoverThePanel) {
    Start(Preset::Played);
    // Until a marked panel has closed once, no level-up opens by itself at all.
    Tap("open.styles");
    Tap("styles.close");
    Tap("open.styles");
    // A bar fills in 30 s, so a level is due by now and has to stay behind the panel.
    player.Wait(32);
    EXPECT_TRUE(DataManager::IsLevelUpReadyToShow());
    EXPECT_TRUE(IsReady("styles.close"));
    Tap("styles.close");
    player.Wait(0.2);
    EXPECT_EQ(State().popups, Popups{"levelUp"});
}

TEST_F(StylesTest, WhatAnAbsenceEarnedWaitsForThePanelToClose) {
    Start(Preset::Played, {{"IsFirstTimeStart", 1}});
    Tap("open.styles");
    player.Away(600);
    player.Wait(2);
    EXPECT_EQ(TextOf("offline.amount"), "");
    Tap("styles.close");
    player.Until("offline.collect", 1);
    EXPECT_EQ(State().popups, Popups{"offline"});
}

TEST_F(StylesTest, TheGuideLeadsToAFreeGoldenChestOnce) {
    StartGuide();
    FinishGuide();
    // The free chest has brought at least 6 land cards, as the game started with none stored by
    // the test.
    EXPECT_GE(Land().upgradesNo, 6);

    Relaunch();
    EXPECT_FALSE(player.WaitFor([] { return !TextOf("styles.guide").empty(); }, 17));
    Tap("open.shop");
    player.Until("shop.close", 1);
    EXPECT_FALSE(IsReady("shop.freeGolden"));
}

TEST_F(StylesTest, AnUpgradeInTheMiddleOfTheGuideLeavesTheShopAWayOut) {
    StartGuide({{"LandMachineupgradeNo", 15}});
    Tap("open.styles");
    Tap("styles.land");
    // The swap took the player off the guide's path. A shop opened from the main screen must then
    // close as usual, and the guide must still be there to finish.
    Tap("open.shop");
    Tap("shop.close");
    ExpectMainScreen();
    EXPECT_NE(TextOf("styles.guide"), "");
    FinishGuide();
}

TEST_F(StylesTest, AChestBoughtAsTheShopClosesHoldsBackTheGuide) {
    StartAlone({{"ChestTutorialDone", 0}, {"styles_guide_call", 0}});
    GiveGems(100);
    Tap("open.shop");
    // The guide is due by now, and waits for the shop to close.
    player.Wait(16);
    Tap("shop.golden");
    Tap("shop.close");
    player.Wait(0.3);
    // The styles open while the chest is still on its way, so the shop and the styles both have to
    // be closed before the guide may come.
    Tap("open.styles");
    WatchChest();
    Tap("shop.close");
    Tap("styles.close");
    ExpectMainScreen();
    ASSERT_TRUE(player.WaitFor([] { return !TextOf("styles.guide").empty(); }, 2));
    FinishGuide();
}

TEST_F(StylesTest, TheGuideWaitsForAQuestionToBeAnswered) {
    StartAlone({{"ChestTutorialDone", 0}, {"styles_guide_call", 0}});
    RateUsManager::Instance->ShowLikeUsPanel();
    // Longer than the 15 s after which the guide is due, so it is the open question that holds it
    // back.
    player.Wait(20);
    EXPECT_EQ(TextOf("styles.guide"), "");
    Tap("likeUs.no");
    ASSERT_TRUE(player.WaitFor([] { return !TextOf("styles.guide").empty(); }, 1));
}

TEST_F(StylesTest, TheGuideWaitsForItsMachinesAndCanBeTunedAway) {
    const auto guideComes = [this] {
        return player.WaitFor([] { return !TextOf("styles.guide").empty(); }, 17);
    };
    StartWithMachines(3, {{"ChestTutorialDone", 0}});
    EXPECT_FALSE(guideComes());
    // Meets the guide's need for machines. From here on is_chest_tutorial alone decides, first
    // against the guide and then for it.
    Economy().earningIndex += 10;
    Relaunch(0, {{"is_chest_tutorial", 0}});
    EXPECT_FALSE(guideComes());
    Relaunch(0, {{"is_chest_tutorial", 1}});
    EXPECT_TRUE(guideComes());
}

} // namespace
} // namespace tarnvale
