/*
 * Builds three pop-up cards under game.prompts: one for too few gems and two that lead up to a
 * rating. AddPrompt lays out the common card, then an emblem or a fan of stars fills its stage,
 * and AddNo, AddYes or a lone button fill its row. Clicks go to a NotEnoughPanel on the panel
 * itself, or to one RateUsManager that serves both rating cards. The builders write to game.gui,
 * so it has to be set first, as BuildMainScreen does.
 */
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "screen/effects/GradualUiPopUp.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/NotEnoughPanel.h"
#include "screen/panels/RateUsManager.h"

namespace tarnvale {
namespace {

using namespace Ui;

// Keep this odd. AddStars counts from -kStars / 2 to kStars / 2 in whole numbers, so 5 gives -2 to
// 2, and 4 would give the same five stars.
constexpr int kStars = 5;

/// A card with a stage for a picture, a few words, and a row for buttons.
struct Prompt {
    Panel panel;
    Object& stage;
    Object& buttons;
};

// The size in `spec` is overwritten, so callers leave it out; the rest of it reaches AddPanel as
// given.
Prompt AddPrompt(Object& parent, PanelSpec spec, Color stageColor, std::string words) {
    spec.size = {940, 960};
    const Panel panel = AddPanel(parent, spec);
    Object& stage = AddStage(panel.card, Places::FromTop(0, kTitleRoom + 220, {840, 420}), stageColor);
    AddBody(panel.card, At({0, -162}, {800, 150}), std::move(words), 48);
    return {panel, stage,
            AddGroup(panel.card, "buttons", At(Anchor::kBottom, {0, 135}, {810, kButtonSize.y}))};
}

void AddEmblem(Object& stage, Sprite picture) {
    AddPulse(AddPicture(stage, At({0, 0}, {310, 310}), std::move(picture)).Owner());
}

void AddStars(Object& stage) {
    std::vector<Ref<Object>> stars;
    for (int i = -kStars / 2; i <= kStars / 2; ++i) {
        const float fromMiddle = std::abs(i);
        // The row bends down and shrinks towards its ends. For i = 2, x is 2 * (182 - 26) = 312, y
        // is -4 - 72 = -76 and the size is 200 - 68 = 132, while the middle star has size 200 at
        // (0, -4).
        const Placement place =
            At({i * (182 - 13 * fromMiddle), -4 - 18 * fromMiddle * fromMiddle}, Vec2{200 - 34 * fromMiddle});
        stars.emplace_back(AddPicture(stage, place, "star").Owner().SetLocalRotation(Euler({0, 0, -10 * i})));
    }
    stage.Add<GradualUiPopUp>({.popUpTransforms = stars, .duration = 0.25f});
}

// The row is 810 wide. An inset of 430 leaves this button 380, and AddYes begins at 404, so a gap
// of 24 parts the two.
Button& AddNo(const Prompt& prompt, std::string label, std::string text) {
    return AddButton(prompt.buttons, Stretch(0, 0, 430, 0),
                     {.label = std::move(label), .text = std::move(text), .color = Palette::kSpeed})
        .button;
}

Button& AddYes(const Prompt& prompt, const ButtonSpec& spec) {
    return AddButton(prompt.buttons, Stretch(404, 0, 0, 0), spec).button;
}

void AddNotEnough(GameScene& game) {
    const Prompt prompt =
        AddPrompt(game.prompts, {.name = "notEnough", .title = "NOT ENOUGH GEMS", .color = Palette::kGem},
                  kGemGround, "You need more gems for that. There are free ones in the shop!");
    AddEmblem(prompt.stage, "gems");
    auto& panel = prompt.panel.object.Add<NotEnoughPanel>();
    AddButton(prompt.buttons, At({0, 0}, kButtonSize),
              {.label = "notEnough.shop", .text = "SHOP", .icon = "shop"})
        .button.onClick.Add(panel, &NotEnoughPanel::ShopButtonClick);
    // The close button is there to bind because this spec does not turn it off, as the two rating
    // cards do.
    prompt.panel.close->onClick.Add(panel, &NotEnoughPanel::ClosePanel);
    game.gui->notEnoughPanel = panel;
}

void AddRateUs(GameScene& game) {
    const Prompt like = AddPrompt(
        game.prompts, {.name = "likeUs", .title = "HAVING FUN?", .color = Palette::kRed, .hasClose = false},
        Palette::kSpeed, "Your site is coming along nicely. Do you like Tarnvale?");
    AddEmblem(like.stage, "heart");
    const Prompt rate = AddPrompt(
        game.prompts, {.name = "rateUs", .title = "RATE US", .color = Palette::kProfit, .hasClose = false},
        Palette::kSpeed, "A rating helps other players find the game. Thank you!");
    AddStars(rate.stage);
    // Appended, so panels that are already listed stay.
    game.gui->panelsBesideStack.insert(game.gui->panelsBesideStack.end(),
                                       {like.panel.object, rate.panel.object});

    // The manager is handed both panels, so they have to be built first. It sits on an object of
    // its own, so switching off either panel leaves it on.
    auto& manager = game.managers.AddChild("rate us").Add<RateUsManager>(
        {.likeGamePanel = like.panel.object, .rateUsPanel = rate.panel.object});
    AddNo(like, "likeUs.no", "NOT MUCH").onClick.Add(manager, &RateUsManager::NoLikeGameButtonClick);
    AddYes(like, {.label = "likeUs.yes", .text = "YES!", .icon = "thumb-up"})
        .onClick.Add(manager, &RateUsManager::ClickOnLikeGamePanel);
    AddNo(rate, "rateUs.later", "LATER").onClick.Add(manager, &RateUsManager::NoRateUsButtonClick);
    AddYes(rate, {.label = "rateUs.rate", .text = "RATE", .icon = "star"})
        .onClick.Add(manager, &RateUsManager::ClickOnRateUsPanel);
}

} // namespace

void BuildPrompts(GameScene& game) {
    AddNotEnough(game);
    AddRateUs(game);
}

} // namespace tarnvale
