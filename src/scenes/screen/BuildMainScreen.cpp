/*
 * Lays out the main screen and gives its parts to GamePlayGuiNew. Nearly everything hangs in a
 * column inside the safe area: counters and buttons above, and a foot with the unlock bar and
 * three upgrade cards below. Once the component exists, clicks are bound to its methods, and
 * CanvasHelper gets the parts to fit around a notch or an inset. Last, the gui, the column, the
 * bonus row and the counter icons are stored in `game`, where later builders such as BuildPrompts
 * and BuildSettings expect the gui.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Flow.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/screen/UpgradeCard.h"
#include "scenes/ui/Places.h"
#include "screen/main/BottomScript.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/safearea/CanvasHelper.h"

namespace tarnvale {

namespace {

using namespace Ui;

// From centre to centre, so the columns -1, 0 and 1 stand at x = -364, 0 and 364.
constexpr float kCardPitch = 364;
constexpr float kCardMargin = 28;

/// The bar that counts upgrades up to the next machine.
struct UnlockBar {
    Object& slider;
    Bar bar;
};

// Returns the picture, not the disc, because BottomScript is given the pictures. The disc is the
// picture's parent, which is how AddUnlockBar finds the place for the lock. The sprite set here is
// only the first one.
Image& AddMedallion(Object& bar, Vec2 end, Color color) {
    Object& disc = AddCard(bar, At(end, {0, 4}, {124, 130}), color, 62);
    return AddPicture(disc, Stretch(14, 10, 14, 24), "machine-land-0");
}

// The slider is an outer group around the bar. The gui gets it as the bar's transform and the fill
// as the part that pops, so moving the one and scaling the other do not mix. The medallions are
// children of the bar and go along with it.
UnlockBar AddUnlockBar(Object& foot) {
    Object& slider = AddGroup(foot, "unlock bar", At({0, 0}, {700, 68}));
    const Bar bar = AddBar(slider, Stretch(), Palette::kYellow, "unlockBar");
    // The fill is what bounces, and it comes to rest taller than it is laid out.
    bar.fill.Owner().SetLocalScale({1, 1.17f, 1}).Get<UiRect>()->SetPlacement(Stretch(40, 10, 40, 10));
    bar.fill.cornerRadius = 12;

    Image& newest = AddMedallion(bar.object, Anchor::kLeft, Palette::kCard);
    Image& next = AddMedallion(bar.object, Anchor::kRight, Palette::kGlass);
    AddPicture(*next.Owner().Parent(), At(Anchor::kBottomRight, {-12, 22}, {56, 56}), "lock");
    slider.Add<BottomScript>({.previousMachineImage = newest, .nextMachineImage = next});
    return {slider, bar};
}

// A group without size: only its position counts, as a place for something else to move to.
Object& AddMark(Object& parent, std::string name, float height) {
    return AddGroup(parent, std::move(name), At(Anchor::kBottom, {0, height}, {0, 0}));
}

// The offset goes to the card's centre, so half its height is added to leave the margin under its
// bottom edge.
Placement CardPlace(int column) {
    return At(Anchor::kBottom, {kCardPitch * column, kCardMargin + UpgradeCard::kSize.y / 2},
              UpgradeCard::kSize);
}

/// A counter that leads to its part of the shop. It is taller to the finger than to the eye.
struct Counter {
    Button& button;
    Pill pill;
};

// The Button sits on the outer group while the pill is inset by 12 above and below, so the area to
// press is 24 taller than what is drawn. For \"money\" the group's label becomes
// \"open.shop.money\".
Counter AddCounter(Object& column, const Placement& place, const std::string& label, Sprite icon) {
    Object& object = AddGroup(column, label, place);
    object.label = "open.shop." + label;
    const Pill pill =
        AddPill(object, Stretch(0, 12, 0, 12), std::move(icon), "", label, Palette::kInk.Lighter(0.1f));
    // Hangs on the pill's icon, so it follows when the icon moves or scales.
    Image& plus = AddBox(pill.icon.Owner(), At(Anchor::kBottomRight, {-16, 18}, {48, 48}), Palette::kBuy, 24);
    plus.outline = 5;
    plus.outlineColor = Palette::kInk;
    AddPicture(plus.Owner(), Stretch(7), "plus");
    return {object.Add<Button>(), pill};
}

/// A board that reaches past the window's edge and calms the scenery behind a row of controls.
void AddBoard(Object& parent, Vec2 edge, float reach) {
    constexpr float kHeight = 800;
    // `reach` is how far the board comes into the window. At the top with a reach of 196, its
    // centre lies 204 above the edge, and half of its 800 brings the lower side to 196 below. The
    // rest is spare, so no gap opens at the edge when the column shifts a little.
    const float inwards = edge == Anchor::kTop ? -1 : 1;
    const Placement place =
        At(edge, {0, inwards * (reach - kHeight / 2)}, {Canvas::kLeastSize.x + 2 * kRim, kHeight});
    // Stops a press that misses a button from going on to the scenery.
    AddCard(parent, place, kFascia, 56).Get<Image>()->blocksPointer = true;
}

/// Fills what lies above the safe area.
Object& AddNotchBackground(Object& safeArea) {
    // Anchored to the top edge with its pivot at the bottom, so it grows upwards out of the safe
    // area and takes its full width. It starts switched off and is handed to the safe area wiring.
    const Placement above{.anchorMin = Anchor::kTopLeft,
                          .anchorMax = Anchor::kTopRight,
                          .size = {0, 1000},
                          .pivot = Anchor::kBottom};
    return AddBox(safeArea, above, kFascia).Owner().SetActive(false);
}

} // namespace

// Has to run before the builders that use game.gui, game.column or the other fields set at the
// end.
void BuildMainScreen(GameScene& game) {
    Object& safeArea = AddGroup(game.hud, "safe area");
    Object& column = AddColumn(safeArea, "column");
    Object& notch = AddNotchBackground(safeArea);
    AddBoard(column, Anchor::kTop, 196);

    const Counter money = AddCounter(column, Places::kMoney, "money", "coin");
    money.pill.text.size = 68;
    const Counter gems = AddCounter(column, Places::kGems, "gems", "gem");
    gems.pill.object.Get<Image>()->color = kGemGround;
    const ButtonParts settings = AddButton(
        column, Places::kSettings, {.label = "open.settings", .icon = "gear", .color = Palette::kCard});
    const ButtonParts shop = AddSideButton(column, Places::kShop, "open.shop", "shop", "SHOP");
    const ButtonParts goals =
        AddSideButton(column, Places::kAchievements, "open.achievements", "trophy", "GOALS");
    const ButtonParts styles = AddSideButton(column, Places::kStyles, "open.styles", "styles", "STYLES");
    // Left empty here and published as game.bonuses; Flow spaces whatever is added to it.
    Object& bonuses = AddGroup(column, "bonuses", Places::kOffers);
    bonuses.Add<Flow>({.spacing = {0, Places::kSideGap}});

    // Holds the bar and the cards as one object, so CanvasHelper can move them together. It is
    // anchored to both lower corners and so takes the column's full width.
    Object& foot = AddGroup(column, "foot",
                            {.anchorMin = Anchor::kBottomLeft,
                             .anchorMax = Anchor::kBottomRight,
                             .size = {0, Places::kFootHeight},
                             .pivot = Anchor::kBottom});
    AddBoard(foot, Anchor::kBottom, 250);
    const UnlockBar unlock = AddUnlockBar(foot);
    // The title stays empty because the gui is given this card's title text, unlike those of the
    // other two, whose words are fixed.
    const UpgradeCard capacity = AddUpgradeCard(foot, CardPlace(-1), "capacity", "", Palette::kBuy);
    const UpgradeCard speed = AddUpgradeCard(foot, CardPlace(0), "speed", "SPEED", Palette::kSpeed);
    const UpgradeCard profit = AddUpgradeCard(foot, CardPlace(1), "profit", "PROFIT", Palette::kProfit);

    // The two marks are heights for the unlock bar, 58 apart: the higher one clears the banners on
    // the cards, the lower one is for when there are none. The goals and styles buttons are handed
    // over switched off.
    auto& gui = game.hud.Add<GamePlayGuiNew>({
        .totalMoney = money.pill.text,
        .totalGems = gems.pill.text,
        .employeeCountButton = capacity.button,
        .employeeCountPriceText = capacity.price,
        .employeeCountLevelText = capacity.level,
        .employeeCountButtonText = capacity.title,
        .countUpgradeBanner = capacity.tag,
        .employeeSpeedButton = speed.button,
        .employeeSpeedPriceText = speed.price,
        .employeeSpeedLevelText = speed.level,
        .speedUpgradeBanner = speed.tag,
        .employeeEarningButton = profit.button,
        .employeeEarningPriceText = profit.price,
        .employeeEarningLevelText = profit.level,
        .earningUpgradeBanner = profit.tag,
        .employeeCountPriceIcon = capacity.coin.Owner(),
        .employeeSpeedPriceIcon = speed.coin.Owner(),
        .progressFillBar = unlock.bar.fill,
        .progressText = unlock.bar.text,
        .fillBarImagePop = unlock.bar.fill.Owner(),
        .barTransform = unlock.slider,
        .barBannerActive = AddMark(foot, "over the tags", 492),
        .barBannerDisable = AddMark(foot, "on the cards", 434),
        .bonusesPanel = bonuses,
        .achievementButton = goals.object.SetActive(false),
        .machineStylesButton = styles.object.SetActive(false),
    });
    // The handlers are bound to `gui`, so this has to follow its creation, which in turn needs the
    // buttons.
    capacity.button.onClick.Add(gui, &GamePlayGuiNew::UpdateEmployeeCount);
    speed.button.onClick.Add(gui, &GamePlayGuiNew::UpdateEmployeeSpeed);
    profit.button.onClick.Add(gui, &GamePlayGuiNew::UpdateEmployeeEarning);
    money.button.onClick.Add(gui, &GamePlayGuiNew::StoreCoinButtonClick);
    gems.button.onClick.Add(gui, &GamePlayGuiNew::StoreGemsButtonClick);
    shop.button.onClick.Add(gui, &GamePlayGuiNew::StoreButtonClick);
    settings.button.onClick.Add(gui, &GamePlayGuiNew::SettingsButtonClick);

    // An inset is a margin in itself, so the cards need less of their own.
    game.canvas.Add<Other::CanvasHelper>(
        {.bottomSafeArea = foot,
         .bottomSafePosition = AddMark(column, "foot by an inset", -kCardMargin / 2),
         .upperNotchObjects = {column.Get<UiRect>()}},
        SafeAreaFitterWiring{safeArea.Get<UiRect>(), notch});

    // Stored as references to live parts of the screen, so other features can add to the column or
    // the bonuses and find the money and gem icons.
    game.gui = gui;
    game.column = column;
    game.bonuses = bonuses;
    game.moneyIcon = money.pill.icon.Owner();
    game.gemIcon = gems.pill.icon.Owner();
}

} // namespace tarnvale
