/*
 * Builds the machine styles panel with one row per terrain, the manager that runs it, and the
 * guide of words and hands that leads to the free chest. The controls come first, since the
 * manager takes references to them, and the clicks are bound last, since they need the manager.
 * `JoinShop` then ties the guide to controls of the shop, so the shop panel, the chest panel and
 * the free chest timer have to exist before this runs.
 */
#include "core/economy/GameManagerNew.h"
#include "progression/styles/MachineStyles.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/styles/StyleRow.h"
#include "scenes/tutorial/Speech.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "screen/main/GamePlayGuiNew.h"
#include "services/levelup/InterstitialShown.h"

namespace tarnvale {
namespace {

using namespace Ui;

constexpr float kHop = 50;
constexpr float kDrop = 1900;

/// They stand below the hand on the styles button.
Object& AddGuideWords(Object& column) {
    // The place is worked out from the button's own, so the words follow if it moves. A button at
    // y -300 gives 750.
    const InformationString line =
        Line("A new style!", "Your machines can earn far more. Tap *STYLES* to see how.");
    return AddAside(column, 450 - Places::kStyles.position.y, line, "styles.guide").SetActive(false);
}

/// The guide ends in the shop, which it keeps open until the free chest is taken.
void JoinShop(GameScene& game, MachineStyles& styles) {
    Object& shop = game.gui->ShopPanel().Owner();
    // Joins the panel's own close button, which is already in the list. The shop's controls are
    // found by name, so a new name there needs the same change here.
    styles.closeButtons.emplace_back(shop.Find("shop.close"));
    styles.chestFreeButton = shop.Find("shop.freeGolden");
    styles.freeChestTimer = game.Find<FreeChestTimer>();
}

} // namespace

void BuildStyles(GameScene& game) {
    const Panel panel =
        AddPanel(game.panels,
                 {.name = "styles", .title = "MACHINE STYLES", .size = {1040, 1500}, .color = Palette::kGem});
    panel.object.Add<InterstitialShown>();
    AddBody(panel.card, At({0, 590}, {920, 60}), "Collect cards from chests to upgrade!", 42).color =
        kSoftInk;
    const ButtonParts shop = AddButton(
        panel.card, At({0, -620}, {620, kButtonSize.y}),
        {.label = "styles.shop", .text = "GET CARDS", .icon = "chest-golden", .color = Palette::kSpeed});

    Object& stylesButton = *game.gui->machineStylesButton;
    Object& body = *panel.card.Parent();
    // Both targets of the panel's motion are offsets from this height, so it is read while the
    // body is still at rest. A rest of 0 gives 50 and -1900, and the drop is longer than the
    // panel's 1500.
    const float rest = body.LocalPosition().y;
    Object& manager = game.managers.AddChild("machine styles");
    // The rows' middles lie 352 apart (370, 18, -334). With rows 330 high that leaves gaps of 22,
    // so a change of row height needs new middles.
    auto& styles = manager.Add<MachineStyles>({
        .machineUpgrades = {AddStyleRow(panel.card, MachineType::LandMachine, 370),
                            AddStyleRow(panel.card, MachineType::SandMachine, 18),
                            AddStyleRow(panel.card, MachineType::WaterMachine, -334)},
        .showPanel = panel.object.Add<BasePanel>(),
        .showPanelBody = body,
        .showPanelStartPos = rest,
        .showPanelTargetUpPos = rest + kHop,
        .showPanelTargetDownPos = rest - kDrop,
        .infoPanelStylesPanel = AddGuideWords(*game.column),
        .styleButtonOpenHand =
            AddHand(AddGroup(*game.column, "styles hand", Places::kStyles), {40, -40}, 35).SetActive(false),
        .styleShopButtonHand = AddHand(shop.object, {220, -20}, 35).SetActive(false),
        .closeButtons = {panel.close->Owner()},
    });
    stylesButton.Get<Button>()->onClick.Add(styles, &MachineStyles::OpenMachineStylesPanel);
    panel.close->onClick.Add(styles, &MachineStyles::CloseStylesPanel);
    shop.button.onClick.Add(styles, &MachineStyles::ShopButtonClicked);
    game.gui->panelsBesideStack.emplace_back(panel.object);

    styles.chestOpenPanel = game.Find<ChestOpenPanel>();
    game.economy->machineStylesObject = manager;
    JoinShop(game, styles);
}

} // namespace tarnvale
