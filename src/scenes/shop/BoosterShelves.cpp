/*
 * Builds the time warp and booster tiles from tables of wares, then the manager that sells them
 * and the panels that show the result. AddTimeWarps and AddBoosters each collect their cards and
 * buttons in member vectors, and Finish passes these to the manager, so it must come last. A ware
 * is known everywhere by its position: table row, card, button and click handler share one index.
 * The tables are split into parallel columns for the manager, which keeps that order.
 */
#include "scenes/shop/BoosterShelves.h"

#include "engine/ui/ScrollView.h"
#include "progression/boosters/RewardPanel.h"
#include "scenes/game/GameScene.h"
#include "scenes/shop/Shelves.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "screen/effects/GradualUiPopUp.h"
#include "screen/effects/InAppGradualShineyEffect.h"
#include "screen/main/GamePlayGuiNew.h"

#include <array>

namespace tarnvale {
namespace {

using namespace Ui;

// One row serves for all three tables. Time warps leave the factor at 0, since their column of
// factors is never asked for.
struct Ware {
    int gems;
    int minutes;
    Color color;
    int factor = 0;
};

// Order matters: the position here picks the picture, with row 0 using "time-warp-1", and is the
// index passed to the manager on a click.
constexpr std::array<Ware, 3> kTimeWarps{{
    {20, 60, Palette::kBuy},
    {60, 240, Palette::kSpeed},
    {150, 720, Palette::kGem},
}};
constexpr std::array<Ware, 4> kBoosters{{
    {10, 30, Palette::kBuy, 2},
    {25, 60, Palette::kSpeed, 3},
    {45, 90, Palette::kGem, 4},
    {70, 120, Palette::kRed, 5},
}};
// The zero prices are not passed on; only factor, minutes and icon are read from these rows. Both
// have factor 5 and so share the icon "booster-5".
constexpr std::array<Ware, 2> kDailyBoosters{{
    {0, 15, Palette::kRed, 5},
    {0, 30, Palette::kRed, 5},
}};

// Picks one field out of every row and keeps the rows' order. For kBoosters and the gems field it
// gives 10, 25, 45, 70. Entry i of each column therefore describes the same ware.
std::vector<int> Column(const auto& wares, int Ware::*field) {
    std::vector<int> column;
    for (const Ware& ware : wares)
        column.push_back(ware.*field);
    return column;
}

// The picture's name comes from the factor and not from the position, so the first booster, with
// factor 2, gets "booster-2". A new factor needs a picture of that name.
std::vector<Sprite> BoosterIcons(const auto& wares) {
    std::vector<Sprite> icons;
    for (const Ware& ware : wares)
        icons.push_back("booster-" + std::to_string(ware.factor));
    return icons;
}

/// A panel that shows off what has just been bought, with one button under it.
struct ResultPanel {
    Panel panel;
    Image& picture;
    Button& button;
};

// Hands back the picture as well as the button, since the callers go on to use it: one as the
// start of a coin stream, the other as the icon the manager controls.
ResultPanel AddResultPanel(Object& parent, const PanelSpec& spec, Color stageColor, Sprite picture,
                           const ButtonSpec& button) {
    const Panel panel = AddPanel(parent, spec);
    Object& stage = AddStage(panel.card, Places::FromTop(0, kTitleRoom + 230, {840, 440}), stageColor);
    Image& image = AddPicture(stage, At({0, 0}, {350, 350}), std::move(picture));
    AddPulse(image.Owner(), 0.05f);
    return {panel, image, AddButton(panel.card, At(Anchor::kBottom, {0, 135}, kButtonSize), button).button};
}

} // namespace

// Price, duration and amount stay without their values here; the cards carry references to these
// texts to the manager. Each pass adds one card and one button, which keeps the two vectors in
// step.
void BoosterShelves::AddTimeWarps(Shelves& shelves) {
    for (int i = 0; i < std::ssize(kTimeWarps); ++i) {
        const Tile tile =
            shelves.AddTile(i, 3, "time-warp-" + std::to_string(i + 1), kTimeWarps[i].color.Lighter(0.25f));
        const std::string label = "shop.warp." + std::to_string(i);
        const ButtonParts buy = AddGemButton(tile.card, tile.buttonPlace, label, "");
        tile.caption.Owner().label = label + ".amount";
        warpCards.push_back({.priceText = buy.text, .durationText = tile.heading, .moneyText = tile.caption});
        warpButtons.push_back(buy.button);
        shines.emplace_back(buy.face.Add<Shine>());
    }
}

// Has to run after AddTimeWarps, because it also hands over the shines that both have collected.
void BoosterShelves::AddBoosters(Shelves& shelves) {
    const std::vector<Sprite> icons = BoosterIcons(kBoosters);
    std::vector<Ref<Object>> pictures;
    for (int i = 0; i < std::ssize(kBoosters); ++i) {
        const Tile tile = shelves.AddTile(i, 2, icons[i], kBoosters[i].color.Lighter(0.25f));
        const std::string label = "shop.booster." + std::to_string(i);
        const ButtonParts buy = AddGemButton(tile.card, tile.buttonPlace, label, "");
        tile.heading.Owner().label = label + ".time";
        tile.caption.text = "Faster production";
        // The heading counts whole hours only. The widest text sizes the badge.
        Object& remainder =
            AddBadge(*tile.heading.Owner().Parent(), "+30min").SetLocalPosition({-100, -42, 0});
        // The badge comes back as a plain object, so its text is found by search; the first one
        // must be the "+30min" text.
        Text& remainderText = *remainder.GetAll<Text>().front();
        remainderText.Owner().label = label + ".extra";
        // The card holds the text that shows the hours and, separately, the badge and its text for
        // what is left over. A booster of 90 minutes, for example, is one whole hour and a
        // remainder of 30.
        boosterCards.push_back({buy.text, tile.heading, tile.picture, kBoosters[i].color.Lighter(0.15f),
                                remainder, remainderText});
        boosterButtons.push_back(buy.button);
        shines.emplace_back(buy.face.Add<Shine>());
        pictures.emplace_back(tile.picture.Owner());
    }
    Object& page = shelves.view.Content();
    // Only the booster pictures pop up, while the shine effect gets the buttons of the time warps
    // too, seven in all. Both components sit on the page that holds the shelves.
    page.Add<GradualUiPopUp>({.popUpTransforms = pictures, .duration = 0.6f});
    page.Add<InAppGradualShineyEffect>({.effects = shines, .duration = 0.6f});
}

// Call it once, after both shelves are built. Cards added later would reach neither the manager
// nor the click handlers below.
void BoosterShelves::Finish(GameScene& game) {
    const ResultPanel warp =
        AddResultPanel(game.prompts,
                       {.name = "warp",
                        .title = "TIME WARP",
                        .size = {940, 1070},
                        .color = Palette::kProfit,
                        .hasClose = false},
                       Palette::kSpeed, "cash-pile", {.label = "warp.collect", .text = "COLLECT"});
    AddBody(warp.panel.card, At({0, -75}, {780, 60}), "Hours of work, done in a blink!");
    const Pill amount = AddPill(warp.panel.card, At({0, -205}, {560, 130}), "coin", "", "warp.amount");
    AddCoinStream(warp.panel.card, warp.picture.Owner(), amount.icon.Owner());

    const ResultPanel boost =
        AddResultPanel(game.prompts, {.name = "booster", .title = "SPEED BOOST", .size = {940, 1070}},
                       kGemGround, "booster-2", {.label = "booster.ok", .text = "GREAT!"});
    AddBody(boost.panel.card, At({-250, -75}, {280, 60}), "Total speed");
    Text& multiplier = AddOutlined(boost.panel.card, At({-250, -185}, {280, 150}), "", 124, "booster.factor");
    AddBody(boost.panel.card, At({150, -75}, {480, 60}), "Time left");
    const Pill timeLeft = AddPill(boost.panel.card, At({150, -190}, {480, 104}), "clock", "", "booster.left");
    // This text shows the time left inside the panel. The pill on the main screen has its own
    // text, which goes to the manager instead.
    boost.panel.object.Add<RewardPanel>({.timerText = timeLeft.text});

    const Pill countdown = AddSlidingPill(*game.column, Places::kBooster, {0, -125}, "booster-2",
                                          "booster.time", Palette::kSpeed);
    countdown.object.SetLocalPosition({0, 300, 0});

    // The cards are given next to columns made from the same tables, so their lengths agree: four
    // boosters and three time warps. The daily boosters have no cards, only factor, time and icon.
    auto& manager = game.managers.AddChild("boosters")
                        .Add<BoosterManagerNew>({
                            .boosterGemsRequired = Column(kBoosters, &Ware::gems),
                            .boosterTime = Column(kBoosters, &Ware::minutes),
                            .boosterFactor = Column(kBoosters, &Ware::factor),
                            .timeWarpGemsRequired = Column(kTimeWarps, &Ware::gems),
                            .jumpTime = Column(kTimeWarps, &Ware::minutes),
                            .dailyRewardBoosterFactor = Column(kDailyBoosters, &Ware::factor),
                            .dailyRewardBoosterTime = Column(kDailyBoosters, &Ware::minutes),
                            .boosterCards = boosterCards,
                            .timeWarpCards = warpCards,
                            .boosterIcon = BoosterIcons(kBoosters),
                            .headerBoosterIcon = BoosterIcons(kBoosters),
                            .dailyRewardBoosterIcon = BoosterIcons(kDailyBoosters),
                            .timeRewardPanel = warp.panel.object,
                            .timeTextAmount = amount.text,
                            .boosterPanel = boost.panel.object,
                            .iconImage = boost.picture,
                            .multiplierBoosterText = multiplier,
                            .timerPanel = countdown.object,
                            .timerText = countdown.text,
                            .headerIconImage = countdown.icon,
                        });
    // The index is captured by value, since the loop variable no longer exists when a click comes.
    // The manager is captured by reference and has to be alive at that moment.
    for (int i = 0; i < std::ssize(warpButtons); ++i)
        warpButtons[i]->onClick.Add(manager, [&manager, i] { manager.On_Time_Warp_ButtonClick(i); });
    for (int i = 0; i < std::ssize(boosterButtons); ++i)
        boosterButtons[i]->onClick.Add(manager, [&manager, i] { manager.OnBoosterButtonClick(i); });
    // The warp panel is built without a close button, so COLLECT is the one button wired here; its
    // close member must not be used as the booster panel's is.
    warp.button.onClick.Add(manager, &BoosterManagerNew::OnTimeWarpCollectButtonClick);
    game.gui->panelsBesideStack.insert(game.gui->panelsBesideStack.end(),
                                       {warp.panel.object, boost.panel.object});
    // GREAT! and the close button do the same thing, so the panel has a single way of being put
    // away.
    boost.button.onClick.Add(manager, &BoosterManagerNew::HideBoosterPanel);
    boost.panel.close->onClick.Add(manager, &BoosterManagerNew::HideBoosterPanel);
}

} // namespace tarnvale
