/*
 * Opens chests and checks what their cards say, what the player gets and which panel comes next.
 * The first tests open chests directly through the styles panel and collect the card texts over
 * several chests, as one chest need not show everything that can be dealt. The later ones go
 * through the shop, by a direct tap, a video or a payment in gems, and follow the panels back to
 * the main screen.
 */
#include "play/ChestFixture.h"
#include "progression/chests/RewardShowPanel.h"
#include "screen/main/GamePlayGuiNew.h"

#include <set>

namespace tarnvale {
namespace {

class ChestsTest : public ChestFixture {
protected:
    /// What a chest's cards said.
    struct Deal {
        std::string countdown;
        std::set<std::string> machines;
        std::set<std::string> cash;
        std::set<std::string> gems;
    };

    // Opens a chest and looks at its cards every 0.2 seconds until it closes, so a card has to
    // stay up longer than that to be noted. The sets drop the repeats from cards seen more than
    // once.
    Deal Open(bool isGolden) {
        Styles().chestOpenPanel->OpenChest(isGolden);
        const RewardShowPanel& show = *GamePlayGuiNew::Instance->rewardShowPanel;
        Deal deal;
        const auto note = [](std::set<std::string>& seen, const Text& text) {
            // A hidden text may still hold the words of an earlier card, so only active ones
            // count.
            if (text.Owner().IsActive())
                seen.insert(text.text);
        };
        while (IsChestOpen()) {
            player.Wait(0.2);
            note(deal.machines, *show.upgradeTitle);
            note(deal.cash, *show.infoTextCash);
            note(deal.gems, *show.infoTextGems);
            // Appends the number only when it has changed; an empty text never counts as a change.
            // Cards left going 2, 1, 0 give "210".
            if (const std::string left = TextOf("chest.left"); !deal.countdown.ends_with(left))
                deal.countdown += left;
        }
        return deal;
    }
};

TEST_F(ChestsTest, StyleCardsGoToTheTerrainsOfTheDrawTable) {
    const std::string land = "Land Machine", sand = "Sand Machine", water = "Water Machine";
    const struct {
        int machines;
        std::array<int, 3> styles;
        // Terrain names that may come up over eight chests. A style of 2 keeps its own terrain
        // out, but others can be left out too: three machines with styles {0, 2, 0} deal water
        // alone.
        std::set<std::string> dealt;
    } cases[] = {
        {1, {0, 0, 0}, {land}},  {1, {2, 0, 0}, {}},
        {2, {0, 0, 0}, {land}},  {3, {0, 0, 0}, {land, water}},
        {3, {0, 0, 2}, {land}},  {3, {0, 2, 0}, {water}},
        {3, {0, 2, 2}, {land}},  {3, {2, 0, 0}, {sand}},
        {3, {2, 2, 0}, {water}}, {3, {2, 2, 2}, {}},
    };
    // Long frames keep the many chests quick to play, and two of them still fit into each look at
    // the cards.
    player.frameSeconds = 0.1f;
    int running = 0;
    for (const auto& [machines, styles, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(styles) + " with " + std::to_string(machines));
        // Starts a new session only when the number of machines changes. The initial 0 matches no
        // case, so the first one starts a session as well.
        if (std::exchange(running, machines) != machines) {
            TearDown();
            StartWithMachines(machines);
            player.Wait(1);
        }
        // Set for each case, since cases with the same number of machines share a session and the
        // chests before may have changed the styles.
        for (int terrain = 0; terrain < 3; ++terrain)
            Styles().machineUpgrades[terrain]->machineNo = styles[terrain];

        std::set<std::string> dealt;
        for (int chest = 0; chest < 8; ++chest) {
            Deal deal = Open(true);
            EXPECT_TRUE(deal.countdown.ends_with("210")) << deal.countdown;
            EXPECT_EQ(deal.machines.empty(), expected.empty());
            dealt.merge(deal.machines);
        }
        // The sets must be equal: no other terrain may come up, and each expected one has to
        // within the eight chests.
        EXPECT_EQ(dealt, expected);
    }
}

TEST_F(ChestsTest, ASilverChestDealsHalfTheGemsAndCardsButTheSameCash) {
    player.frameSeconds = 0.1f;
    // Equal lower and upper bounds fix the gems at 9, so half can be checked: 4 gems, rounded
    // down, and 4 cards for 7, rounded up.
    StartAlone({{"min_chest_gems", 9}, {"max_chest_gems", 9}, {"meta_total_upgrades_string", "20"}});
    player.Wait(1);
    std::set<std::string> cash;
    for (const auto& [isGolden, gems, cards] : {std::tuple{true, 9, 7}, {false, 4, 4}}) {
        std::set<std::string> gemCards;
        std::set<int> batches;
        const int gemsBefore = State().gems;
        for (int chest = 0; chest < 8; ++chest) {
            // Reset before each chest, so the number afterwards is what this chest alone dealt.
            Land().upgradesNo = 0;
            Deal deal = Open(isGolden);
            gemCards.merge(deal.gems);
            cash.merge(deal.cash);
            batches.insert(Land().upgradesNo);
            EXPECT_EQ(Land().upgradesNo % cards, 0);
        }
        player.Wait(3);
        EXPECT_EQ(gemCards, std::set{"+ " + std::to_string(gems)});
        // A chest may deal several batches, hence the check for multiples above. A chest without
        // cards would pass that one with 0, but it would come first in the sorted set and fail
        // here.
        EXPECT_EQ(*batches.begin(), cards);
        EXPECT_GT(State().gems, gemsBefore);
        // The number of gem cards varies, so the gain is only known to be a multiple of one card.
        EXPECT_EQ((State().gems - gemsBefore) % gems, 0);
    }
    // 40 percent of three prices of 500.
    EXPECT_EQ(cash, std::set<std::string>{"+ 200"});
}

class ChestOffersTest : public ChestsTest, public testing::WithParamInterface<Config::Offers> {};

TEST_P(ChestOffersTest, TheFreeSilverChestReturnsToTheShopAndStartsItsWait) {
    // Set before Start, as the way offers are made belongs to the configuration the game is
    // launched with.
    player.options.config.offers = GetParam();
    Start(Preset::Played);
    Tap("open.shop");
    if (GetParam() == Config::Offers::Direct)
        Tap("shop.silver");
    else
        WatchVideo("shop.video.silver_chest");
    WatchChest();

    EXPECT_GE(Land().upgradesNo, 3);
    EXPECT_EQ(Journalled("chest_box_open"), 1);
    // The chest must leave the shop as the one open popup, not closed and not opened twice.
    EXPECT_EQ(State().popups, Popups{"shop"});
    EXPECT_NE(TextOf("shop.silver.time"), "");
    Tap("shop.close");
    ExpectMainScreen();
}

INSTANTIATE_TEST_SUITE_P(Chests, ChestOffersTest,
                         testing::Values(Config::Offers::Direct, Config::Offers::Video));

TEST_F(ChestsTest, AVideoChestThatFillsTheBarShowsTheStylesAndNotTheShop) {
    // The land bar starts so nearly full that the cards from this chest complete it.
    Start(Preset::Played, {{"LandMachineupgradeNo", 14}});
    Tap("open.shop");
    WatchVideo("shop.video.golden_chest");
    WatchChest();

    // The styles panel takes the place of the shop, and closing it has to lead straight to the
    // main screen.
    EXPECT_TRUE(IsReady("styles.land"));
    Tap("styles.close");
    ExpectMainScreen();
}

TEST_F(ChestsTest, APanelThatOpensDuringAChestIsThereAfterIt) {
    Start(Preset::Played);
    GiveGems(70);
    Tap("open.shop");
    Tap("shop.golden");
    player.Wait(2);
    // The panel opens two seconds into the chest. It must be there to close afterwards, with no
    // shop left beneath it.
    GamePlayGuiNew::Instance->SettingsButtonClick();
    WatchChest();

    Tap("settings.close");
    ExpectMainScreen();
}

} // namespace
} // namespace tarnvale
