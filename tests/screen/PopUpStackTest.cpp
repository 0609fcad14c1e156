/*
 * Opens and closes panels through the main screen's buttons and checks which are on the stack,
 * which are visible and when the stack counts as free. A listener counts how often it is freed,
 * since that signal must neither come twice nor come while something else still holds the screen.
 * Some effects come with the close itself and others a frame later, so several checks follow a
 * step.
 */
#include "core/state/DataManager.h"
#include "screen/panels/NotEnoughPanel.h"
#include "services/levelup/InterstitialShown.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

using Names = std::vector<std::string>;

class PopUpStack : public MainScreenFixture {
protected:
    void SetUp() override {
        Launch();
        Gui().onStackEmptied.Add(Root(), [this] { ++timesFreed; });
    }

    static Names Stack() {
        Names names;
        // The names run from the bottom of the stack to the top, so the covering panel comes last.
        for (const auto& panel : Gui().Stack())
            names.push_back(panel->Owner().name);
        return names;
    }
    static bool IsShown(const char* name) { return Root().Find(name)->IsOn(); }

    int timesFreed = 0;
};

TEST_F(PopUpStack, ASecondPanelIsDroppedUnlessItMayCoverTheFirst) {
    Gui().SettingsButtonClick();
    Gui().StoreButtonClick();
    EXPECT_EQ(Stack(), Names{"settings"});
    EXPECT_FALSE(IsShown("shop") || IsShown("bonuses"));

    // The flag lets one more panel cover the open one. It is used up by then, as the check after
    // the shop closes finds it false.
    Gui().canShowStore = true;
    Gui().StoreButtonClick();
    Step();
    EXPECT_EQ(Stack(), (Names{"settings", "shop"}));
    EXPECT_FALSE(IsShown("settings"));

    Gui().ShopPanel().ClosePanel();
    EXPECT_TRUE(IsShown("settings"));
    EXPECT_FALSE(IsShown("bonuses") || Gui().canShowStore);
    Gui().settingPanel->ClosePanel();
    EXPECT_TRUE(Gui().IsStackEmpty() && IsShown("bonuses"));
}

TEST_F(PopUpStack, ACoveredPanelThatClosesDoesNotStayBehind) {
    Gui().SettingsButtonClick();
    Gui().canShowStore = true;
    Gui().LevelUpButtonClick();
    // The panel closed here lies under the level-up panel. After the next frame neither may be
    // left on the stack.
    Gui().settingPanel->ClosePanel();
    Step();
    EXPECT_TRUE(Gui().IsStackEmpty());
}

TEST_F(PopUpStack, ADueLevelUpTakesTheFreeStackOnceAMarkerHasBeenHidden) {
    DataManager::SetIsLevelUpReadyToShow(true);
    const auto visitSettings = [this] {
        Gui().SettingsButtonClick();
        Gui().settingPanel->ClosePanel();
        RunFor(0.1f);
    };
    visitSettings();
    // The level-up is due, but no marker has been hidden yet, so the stack is simply freed.
    EXPECT_TRUE(Gui().IsStackEmpty());
    EXPECT_EQ(timesFreed, 1);

    Part().Add<InterstitialShown>().Owner().SetActive(false);
    visitSettings();
    EXPECT_EQ(Stack(), Names{"levelUp"});
    // The level-up takes the place of the freed signal: the count stays at 1 until that panel is
    // closed too.
    EXPECT_EQ(timesFreed, 1);

    Gui().levelUpPanel->ClosePanel();
    Step();
    EXPECT_TRUE(Gui().IsStackEmpty());
    EXPECT_EQ(timesFreed, 2);
}

TEST_F(PopUpStack, TheStackIsNotFreeWhileAChestIsOpen) {
    Gui().SettingsButtonClick();
    // The chest is opened while the settings are still up, so closing them empties the stack but
    // must not free it.
    Game().isChestPanelOpen = true;
    Gui().settingPanel->ClosePanel();
    Step();
    EXPECT_FALSE(IsShown("bonuses"));
    EXPECT_EQ(timesFreed, 0);

    Game().isChestPanelOpen = false;
    // The signal held back by the chest comes a frame after the flag is cleared, with no further
    // click.
    Step();
    EXPECT_EQ(timesFreed, 1);
}

TEST_F(PopUpStack, TheNotEnoughPanelLeadsToTheShopAndLeavesTheOfferShown) {
    auto& notEnough = Hidden("notEnough").Add<NotEnoughPanel>();
    Gui().notEnoughPanel = notEnough;
    Gui().LevelUpButtonClick();
    Gui().ShowNotEnoughPanel();
    // The not-enough panel is shown outside the stack, so the level-up stays its only entry.
    EXPECT_EQ(Stack(), Names{"levelUp"});

    notEnough.ShopButtonClick();
    Step();
    EXPECT_EQ(Stack(), Names{"shop"});
    EXPECT_TRUE(IsShown("levelUp"));
    EXPECT_FALSE(IsShown("notEnough"));
    // The shop takes over from the level-up without a moment that counts as free, or the listeners
    // would act while a panel is open.
    EXPECT_EQ(timesFreed, 0);
}

} // namespace
} // namespace tarnvale
