/*
 * Runs a ShopPanel, wired from bare parts, inside the main screen and checks how buying the golden
 * chest changes the gem balance, the chest panel and the shop itself. SetUp launches the screen
 * first, then adds the chest panel a purchase leads to, then hands the finished shop to Gui(). The
 * tests open it through the store buttons and let simulated time pass, since a purchase and a
 * close both take several frames.
 */
#include "screen/shop/ShopPanel.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "progression/styles/MachineStyles.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

// Must equal what the panel charges, as the tests work out their balances from it: 3 * 70 = 210
// gems before one purchase, 140 after.
constexpr int kPrice = 70;

class Shop : public MainScreenFixture {
protected:
    void SetUp() override {
        Launch();
        AddChests();
        Object& buy = Part();
        buy.AddChild("popup");
        // The two scroll locations differ, so a test can tell which one the panel went to. The
        // animation target sits at y 20 for the same reason: a chest left up there would show in
        // its height.
        shop = Hidden("shop").Add<ShopPanel>({
            .scrollRect = ScrollView::Make(UiRect::Make(Root(), "view", At({0, 0}, {100, 100})), 1000),
            .coinLocation = 0.8f,
            .gemLocation = 0.5f,
            .innerShopPanel = Part(),
            .endingPosition = Part(),
            .outerPosition = Part(),
            .bg = Part().Add<Image>({}),
            .goldenChestPriceText = Label(),
            .priceEnableColor = kWhite,
            .priceDisableColor = kClear,
            .goldenChestBuyButton = buy.Add<Button>(),
            .goldenChestDisableButton = Part(),
            .goldenBuyPopupFree = Part(),
            .silverInnerChest = Part(),
            .goldenInnerChest = Part(),
            .chestAnimStart = Part(),
            .chestAnimTarget = Part().SetLocalPosition({0, 20, 0}),
        });
        Gui().shopPanel = shop;
    }

    // The balance is written before the click, so the shop already opens with it. Half a second
    // then passes before the test acts.
    void OpenWith(int gems) {
        Game().totalDiamonds = gems;
        Gui().StoreButtonClick();
        RunFor(0.5f);
    }

    Ref<ShopPanel> shop;

private:
    /// The styles are only the way to the chest panel here, so they never load.
    static void AddChests() {
        auto& styles = Part().Add<MachineStyles>({.machineUpgrades = {},
                                                  .showPanel = Panel("styles"),
                                                  .showPanelBody = Part(),
                                                  .showPanelStartPos = 0,
                                                  .showPanelTargetUpPos = 0,
                                                  .showPanelTargetDownPos = 0,
                                                  .infoPanelStylesPanel = Hidden(),
                                                  .styleButtonOpenHand = Hidden(),
                                                  .styleShopButtonHand = Hidden()});
        // Switched off while SetUp is still running, before a test lets time pass.
        styles.SetEnabled(false);
        styles.chestOpenPanel =
            Hidden("chest").Add<ChestOpenPanel>({.silverChestPanel = Hidden(), .goldenChestPanel = Hidden()});
    }
};

TEST_F(Shop, TheGoldenChestIsBoughtOnceHoweverFastTheTaps) {
    OpenWith(3 * kPrice);
    // 22 taps at 0.05 seconds spread over 1.1 seconds. The balance would pay for three chests, so
    // a second purchase would show as 70 gems too few.
    for (int tap = 0; tap < 22; ++tap) {
        shop->BuyGoldenChest();
        RunFor(0.05f);
    }
    RunFor(2);
    EXPECT_EQ(Game().totalDiamonds, 2 * kPrice);
    EXPECT_TRUE(Game().isChestPanelOpen);
    EXPECT_FALSE(Gui().IsShopShown());
}

TEST_F(Shop, GemsSpentElsewhereMeanwhileCancelTheChestAndNewOnesOfferItAgain) {
    OpenWith(kPrice);
    shop->BuyGoldenChest();
    // Spends a gem between the tap and the moment the price is taken. With 69 left the purchase
    // must be dropped whole: no charge and no chest panel.
    Game().DetectDiamonds(1);
    RunFor(2);
    EXPECT_EQ(Game().totalDiamonds, kPrice - 1);
    EXPECT_FALSE(Game().isChestPanelOpen || shop->goldenChestBuyButton->IsInteractable());
    EXPECT_TRUE(shop->goldenChestDisableButton->IsOn());

    // Brings the balance back to 69 + 1 = 70, exactly the price, which must be enough to unlock
    // the button.
    Game().UpdateDiamondsInterval(1);
    RunFor(2.5f);
    EXPECT_TRUE(shop->goldenChestBuyButton->IsInteractable());
    shop->BuyGoldenChest();
    RunFor(1);
    EXPECT_EQ(Game().totalDiamonds, 0);
}

TEST_F(Shop, ItClosesOnceAndComesBackWhole) {
    OpenWith(0);
    shop->OuterExecution();
    RunFor(0.1f);
    // Comes 0.1 seconds into the first close, while the shop is still on its way out.
    shop->OuterExecution();
    while (Gui().IsShopShown())
        Step();
    // Opened on the first frame without the shop. If the double close still had work pending, it
    // could take this panel off the stack within the next half second.
    Gui().SettingsButtonClick();
    RunFor(0.5f);
    EXPECT_FALSE(Gui().IsStackEmpty() || Game().isBlockStationTutorial);

    Gui().settingPanel->ClosePanel();
    Gui().StoreGemsButtonClick();
    RunFor(1.5f);
    EXPECT_TRUE(shop->bg->IsEnabled());
    // 0.5 is the gemLocation wired in SetUp; opening at the coins would give 0.8.
    EXPECT_NEAR(shop->scrollRect->Position(), 0.5, 0.001);
    EXPECT_EQ(shop->silverInnerChest->LocalPosition().y, 0) << "down again after its hop";
}

} // namespace
} // namespace tarnvale
