/*
 * Builds the chest screen: two chests, the layer that shows the dealt cards with their details,
 * and the balances. One mark is passed to both chests as the target of their cards and to the card
 * layer as the place of a card, so the hand-over happens at a single spot. The panels and the gui
 * must exist beforehand, and the gui gets the card layer at the end.
 */
#include "progression/chests/ChestOpenPanel.h"
#include "progression/chests/RewardShowPanel.h"
#include "scenes/chests/Chest.h"
#include "scenes/chests/RewardCards.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Balances.h"
#include "scenes/ui/Panel.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/safearea/CanvasHelper.h"
#include "services/levelup/InterstitialShown.h"

namespace tarnvale {
namespace {

using namespace Ui;

constexpr Color kInfoColor = Color::Hex(0x2F3C85);
// The start and the place of an info card share this height, so the way between them is level. A
// card 760 wide that starts 2400 to the right has its left edge at 2020.
constexpr float kInfoHeight = -150;
/// Past the edge of a wide window too.
constexpr float kOutOfSight = 2400;

// A mark has no size, as it serves for its place and its turn.
Object& AddMark(Object& parent, std::string name, Vec2 position) {
    return AddGroup(parent, std::move(name), At(position, {0, 0}));
}

// The info cards share one place and start switched off, so that they do not cover each other.
Object& AddInfoCard(Object& parent) {
    return AddCard(parent, At({0, kInfoHeight}, {760, 230}), kInfoColor, 56).SetActive(false);
}

Text& AddAmount(Object& info, Sprite icon, std::string label, Color color) {
    AddPicture(info, At(Anchor::kLeft, {130, 6}, {150, 150}), std::move(icon));
    Text& amount = AddOutlined(info, Stretch(240, 20, 70, 34), "", 116, std::move(label));
    amount.color = color;
    return amount;
}

RewardShowPanel& AddRewardShow(Object& screen, Object& cardPlace) {
    Object& show = AddGroup(screen, "cards");
    Object& restOne = AddRestingCard(show, 4);
    Object& restTwo = AddRestingCard(show, -6);
    Object& cashInfo = AddInfoCard(show);
    Object& gemsInfo = AddInfoCard(show);
    Object& machineInfo = AddInfoCard(show);
    const Bar bar = AddBar(machineInfo, At({0, -38}, {660, 76}), Palette::kBuy, "chest.cards");
    Text& title = AddOutlined(machineInfo, At({0, 54}, {660, 80}), "", 62, "chest.machine");

    // The calls in this list run from top to bottom, so the machine's card is added before those
    // for cash and gems, and all three after the resting cards.
    return show.Add<RewardShowPanel>({
        .machineDisplayCard = AddRewardCard(show, CardType::Machine),
        .cashDisplayCard = AddRewardCard(show, CardType::Cash).Owner(),
        .gemsDisplayCard = AddRewardCard(show, CardType::Gems).Owner(),
        .restCardOne = restOne,
        .restCardTwo = restTwo,
        .cardRestPosition = AddMark(show, "pile", {-350, 270}).SetLocalRotation(Euler({0, 0, 12})),
        .cardPlacedPosition = cardPlace,
        .infoPanelStartPosition = AddMark(show, "info start", {kOutOfSight, kInfoHeight}),
        .infoPanelTargetPosition = AddMark(show, "info place", {0, kInfoHeight}),
        .cashInfo = cashInfo,
        .infoTextCash = AddAmount(cashInfo, "coin", "chest.cash", Palette::kYellow),
        .gemsInfo = gemsInfo,
        .infoTextGems = AddAmount(gemsInfo, "gem", "chest.gems", Palette::kGem.Lighter(0.5f)),
        .machineInfo = machineInfo,
        .upgradeTitle = title,
        .barFillImage = bar.fill,
        .infoMachinesBar = bar.text,
    });
}

} // namespace

void BuildChests(GameScene& game) {
    Object& screen = AddDimmer(game.panels, "chest", 1);
    Object& cardPlace = AddMark(screen, "card place", {0, 330});
    screen.Add<ChestOpenPanel>({.silverChestPanel = AddChest(screen, ChestType::Silver, cardPlace),
                                .goldenChestPanel = AddChest(screen, ChestType::Golden, cardPlace)});
    screen.Add<InterstitialShown>();
    // The cash and gems of the cards fly to the balances.
    Object& safeArea = AddGroup(screen, "safe area");
    // The helper sits on the screen but is given the safe area's rectangle. The balances go inside
    // that rectangle, so they follow it.
    screen.Add<Scripts::CanvasHelper>(SafeAreaFitterWiring{safeArea.Get<UiRect>()});
    AddBalances(AddColumn(safeArea, "column"), *game.gui, "chest");
    game.gui->rewardShowPanel = AddRewardShow(screen, cardPlace);
}

} // namespace tarnvale
