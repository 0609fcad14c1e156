/*
 * Builds the level bar with its hidden level-up button on the main screen, and the panel that pays
 * out the bonus. The display comes first because the panel's script needs the HudScript that it
 * returns. Both are then handed to `game.gui`, which has to exist by then, as do the column and
 * the panels that they are added to. A click on the level button goes to the gui, while the
 * panel's own buttons go to its LevelUpPanel.
 */
#include "progression/level/LevelUpPanel.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/CashOffer.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Places.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/tutorial/BlockStationTutorial.h"

namespace tarnvale {

namespace {

using namespace Ui;

HudScript& AddLevelDisplay(GameScene& game) {
    Object& place = AddGroup(*game.column, "level", Places::kLevel);

    const Bar bar = AddBar(place, Stretch(30, 20, 0, 20), Palette::kSpeed, "level");
    // The uneven side margins push the text away from the star at the bar's left end.
    bar.text.Owner().Get<UiRect>()->SetPlacement(Stretch(70, 0, 16, 0));
    bar.text.size = 48;
    AddPicture(bar.object, At(Anchor::kLeft, {16, 2}, {108, 108}), "star");

    const ButtonParts button = AddButton(place, Stretch(), {.label = "open.level"});
    button.button.onClick.Add(*game.gui, &GamePlayGuiNew::LevelUpButtonClick);
    AddPulse(AddPicture(button.face, At(Anchor::kLeft, {46, 0}, {78, 78}), "star").Owner(), 0.2f);
    AddShine(button.face);
    AddOutlined(button.face, At({40, 20}, {140, 44}), "LEVEL", 38);
    AddOutlined(button.face, At({40, -20}, {140, 44}), "UP!", 42);
    // The badge hangs on the button, so it stays hidden as long as the button does. The gui and
    // the HudScript are both given this same object.
    Object& badge = AddBadge(button.object, "FREE");
    badge.SetLocalPosition({-130, -132, 0});
    game.gui->levelUpFreeBadge = badge;

    // The button is switched off in the same step that hands it over, so the screen starts with
    // the bar alone.
    return place.Add<HudScript>({.levelFillBarParent = bar.object,
                                 .levelButton = button.object.SetActive(false),
                                 .levelFillBar = bar.fill,
                                 .levelText = bar.text,
                                 .freeButton = badge});
}

LevelUpPanel& AddLevelUpPanel(GameScene& game, HudScript& hud) {
    const Panel panel = AddPanel(game.panels, {.name = "levelUp",
                                               .title = "LEVEL UP!",
                                               .size = {940, kCashOfferHeight + 62},
                                               .color = Palette::kProfit});
    // The gem price is read from LevelUpPanel's own constant, so the offer cannot show a different
    // figure from the one the script holds.
    const CashOffer offer = AddCashOffer(panel.card, {.panel = "levelUp",
                                                      .message = "Well done! Here is your bonus.",
                                                      .stageColor = Palette::kSpeed,
                                                      .video = RewardType::level_up_x5,
                                                      .caption = "",
                                                      .gemPrice = LevelUpPanel::gemRequiredToGetReward});
    AddPicture(offer.stage, At({0, 24}, {360, 360}), "star");
    AddPicture(offer.stage, At({-150, -90}, {190, 190}), "coins");
    AddPicture(offer.stage, At({150, -84}, {200, 200}), "cash-bag");

    // The script's field names differ from the offer's: X3 is the amount for gems, X5 the amount
    // for the video, and the direct reward is the amount granted. `panel.close` is dereferenced
    // here and below, so this panel has to be made with a close button.
    auto& levelUp = panel.object.Add<LevelUpPanel>({.hudScript = hud,
                                                    .levelUpRewardText = offer.amount,
                                                    .levelUpRewardX3Text = offer.gemsAmount,
                                                    .levelUpRewardX5Text = offer.videoAmount,
                                                    .directRewardText = offer.grantAmount,
                                                    .xValueText = offer.caption,
                                                    .btnCloseLevelUp = panel.close->Owner()});
    panel.object.Add<BlockStationTutorial>();
    panel.close->onClick.Add(levelUp, &LevelUpPanel::ClosePanel);
    offer.grant.onClick.Add(levelUp, &LevelUpPanel::GiveRewardWithRewardedVideo);
    offer.gems.onClick.Add(levelUp, &LevelUpPanel::GiveRewardWithGems);
    return levelUp;
}

} // namespace

void BuildLevel(GameScene& game) {
    HudScript& hud = AddLevelDisplay(game);
    game.gui->HudScriptManager = hud;
    game.gui->levelUpPanel = AddLevelUpPanel(game, hud);
}

} // namespace tarnvale
