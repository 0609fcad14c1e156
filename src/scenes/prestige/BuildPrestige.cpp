/*
 * Builds the prestige feature: the side button, the panel where the player starts anew, and three
 * pages about the bonus. PrestigePanel runs the first panel and PrestigeSystemUi the three pages.
 * The side button opens the panel through the gui, and the panel's bonus button leads on to the
 * overview. The pages are built before the panel's buttons are wired, because one of those buttons
 * calls them.
 */
#include "platform/Config.h"
#include "platform/Platform.h"
#include "progression/prestige/PrestigePanel.h"
#include "progression/prestige/PrestigeSystemUi.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/tutorial/AfterTutorial.h"
#include "scenes/ui/CashOffer.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Places.h"
#include "screen/effects/EnableDisable.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {
namespace {

using namespace Ui;
using Places::FromTop;

constexpr float kRowPitch = 176;

/// The place of a page's button, counted from the top.
Placement Row(int row) {
    // Rows 0, 1 and 2 are at 820, 996 and 1172. AddPage adds the same pitch for each row, so the
    // last one is always 146 above the page's lower edge: 1318 less 1172 with three rows, 966 less
    // 820 with one.
    return FromTop(0, 820 + kRowPitch * static_cast<float>(row), kShowcaseButton.size);
}

// The row count sets only the height. The caller fills the rows, and has to ask for as many as it
// uses or the last buttons fall off the card.
Panel AddPage(GameScene& game, std::string name, std::string title, int rows, std::string message) {
    const Panel page = AddPanel(game.panels, {.name = std::move(name),
                                              .title = std::move(title),
                                              .size = {940, 790 + kRowPitch * static_cast<float>(rows)},
                                              .color = Palette::kGem});
    AddPicture(AddShowcase(page.card, kGemGround, std::move(message)), Stretch(), "crown");
    return page;
}

/// The overview, the claim and the congratulation.
PrestigeSystemUi& AddBonusPages(GameScene& game, Text& buttonFigure) {
    const Panel overview = AddPage(game, "prestigeBonus", "PRESTIGE BONUS", 3, "");
    Text& current = AddOutlined(overview.card, FromTop(0, 630, {740, 70}), "", 56, "prestigeBonus.current");
    // The inset takes the room of rows 0 and 1, which is why the button below it is in row 2 and
    // the page is made for three.
    Object& sums = AddInset(overview.card, FromTop(0, 905, {840, 340}));
    const ButtonParts reset =
        AddButton(overview.card, Row(2), {.label = "prestigeBonus.reset", .text = "RESET"});
    // In the same place as the reset button, so the two would cover each other if both were
    // visible. EnableDisable sits on the button and is given this text as the object for its empty
    // state.
    Text& nothing = AddBody(overview.card, Row(2), "No bonus to claim yet.", 48);
    nothing.color = kSoftInk;
    reset.object.Add<EnableDisable>({.emptyObject = nothing.Owner()});

    const Panel claim = AddPage(game, "prestigeClaim", "CLAIM BONUS", 2, "Choose your profit bonus.");
    const ButtonParts plain = AddButton(
        claim.card, Row(0), {.label = "prestigeClaim.plain", .text = "+0%", .color = Palette::kSpeed});
    const Offer doubled = AddOffer(claim.card, Row(1), "prestigeClaim", RewardType::prestige_reward, "+000%");

    const Panel done = AddPage(game, "prestigeDone", "WELL DONE!", 1, "");

    // The component sits under the managers and not on a page, since it serves all three. It also
    // gets the figure on the side button, which BuildPrestige makes and passes in.
    auto& pages = game.managers.AddChild("prestige")
                      .Add<PrestigeSystemUi>({
                          .buttonProcessesCompletedText = buttonFigure,
                          .currentBonusText = current,
                          .xProcessesCompletedText = AddBody(sums, At({0, 100}, {760, 70}), "", 52),
                          .xBonusCalculationText = AddBody(sums, At({0, 14}, {760, 70}), "", 52),
                          .xBonusWillGetText =
                              AddOutlined(sums, At({0, -92}, {760, 100}), "", 76, "prestigeBonus.gain"),
                          .profitGetText = AddOutlined(done.card, Row(0), "", 88, "prestigeDone.profit"),
                          .globalPrestigePanel = overview.object,
                          .congratulationPrestigePanel = done.object,
                          .claimPrestigePanel = claim.object,
                          .claimBonusText = plain.text,
                          .claimBonusRewardText = doubled.video.text,
                          .directRewardText = doubled.direct.text,
                          .resetButton = reset.object,
                      });
    overview.close->onClick.Add(pages, &PrestigeSystemUi::GlobalClosePressed);
    reset.button.onClick.Add(pages, &PrestigeSystemUi::ResetPressed);
    claim.close->onClick.Add(pages, &PrestigeSystemUi::ClaimClosePressed);
    // The flag tells the two claims apart: false for the plain bonus, true for the doubled one.
    // Capturing by reference is right here, because it binds the component itself and not a local
    // that ends with this function. The component has to outlive the buttons.
    plain.button.onClick.Add(pages, [&pages] { pages.ActiveCongratulationPrestigePanel(false); });
    // Wired for the direct button only. The video button gets its reward type through AddOffer
    // instead.
    doubled.direct.button.onClick.Add(pages, [&pages] { pages.ActiveCongratulationPrestigePanel(true); });
    done.close->onClick.Add(pages, &PrestigeSystemUi::HideCongratulationPrestigePanel);
    return pages;
}

} // namespace

void BuildPrestige(GameScene& game) {
    // The config switches only this group. The pages and the panel are built and wired in either
    // case, so code that reaches them through the gui finds them even when the button is hidden.
    Object& place = AddGroup(*game.column, "prestige button", Places::kPrestige)
                        .SetActive(Platform::Current().config.prestige);
    const ButtonParts open =
        AddSideButton(AddShownAfterTutorial(place), Stretch(), "open.prestige", "crown", "PRESTIGE");
    open.button.onClick.Add(*game.gui, &GamePlayGuiNew::OpenPrestigePanel);
    // Stays empty once the button has been noticed, so PrestigePanel has to accept an animation
    // that is not there. The question is asked once, while the scene is built.
    Ref<Component> attention;
    if (!PrestigePanel::WasButtonNoticed())
        attention = AddPulse(open.object, 0.1f);
    PrestigeSystemUi& pages =
        AddBonusPages(game, AddOutlined(open.object, At(Anchor::kTopRight, {-10, -30}, {96, 44}), "", 34));

    const Panel panel = AddPage(game, "prestige", "PRESTIGE", 3, "Start anew. You keep all you own.");
    const ButtonParts restart = AddButton(panel.card, Row(0), {.label = "prestige.reset", .text = "RESTART"});
    const ButtonParts cost =
        AddButton(panel.card, Row(1), {.label = "prestige.cost", .text = "Cost", .color = Palette::kProfit});
    // Shares row 1 with the cost button. Both objects go to PrestigePanel, and only one of them
    // should be visible at a time, or they overlap.
    const ButtonParts gems = AddGemButton(panel.card, Row(1), "prestige.gems", "get +200");
    const ButtonParts bonus = AddButton(
        panel.card, Row(2), {.label = "prestige.bonus", .text = "YOUR BONUS", .color = Palette::kSpeed});

    auto& choice = panel.object.Add<PrestigePanel>({.prestigeButton = open.object,
                                                    .attentionAnimation = attention,
                                                    .isChoiceBased = true,
                                                    .costButton = cost.object,
                                                    .gemsButton = gems.object,
                                                    .gemsText = gems.text,
                                                    .costText = cost.text});
    choice.isCheckBlockStationTutorial = true;
    panel.close->onClick.Add(choice, &PrestigePanel::ClosePanel);
    restart.button.onClick.Add(choice, &PrestigePanel::ResetGame);
    cost.button.onClick.Add(choice, &PrestigePanel::Get20PercentOff);
    gems.button.onClick.Add(choice, &PrestigePanel::ResetGameWithGems);
    bonus.button.onClick.Add(pages, &PrestigeSystemUi::GlobalPrestigeOpen);
    // Last, because the overview expects a panel to pop.
    bonus.button.onClick.Add(choice, &PrestigePanel::ClosePanel);
    // The side button's click goes to the gui and not to the panel, so the gui needs this
    // reference before the player can press it.
    game.gui->prestigePanel = choice;
}

} // namespace tarnvale
