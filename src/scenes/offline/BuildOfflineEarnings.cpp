/*
 * Builds the panel that greets a returning player with offline earnings, and hands its texts and
 * buttons to an OfflineBonusManager. The panel and the offer come first, because the manager is
 * wired with their parts, and the clicks come after it, because they call it.
 */
#include "progression/offline/OfflineBonusManager.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/CashOffer.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {

using namespace Ui;

void BuildOfflineEarnings(GameScene& game) {
    // Without a close button, the ways out that the panel offers are to collect or to take one of
    // the larger rewards.
    const Panel panel = AddPanel(game.panels, {.name = "offline",
                                               .title = "WELCOME BACK!",
                                               .size = {940, kCashOfferHeight + 226},
                                               .hasClose = false});
    const CashOffer offer =
        AddCashOffer(panel.card, {.panel = "offline",
                                  .message = "Earned while you were away:",
                                  .stageColor = Color::Hex(0x35B9B0),
                                  .video = RewardType::offline_bonus,
                                  .caption = "Get x5 with",
                                  .gemPrice = OfflineBonusManager::gemsRequiredToGetReward});
    AddPicture(offer.stage, At({-20, 0}, {380, 380}), "cash-pile");
    AddPicture(offer.stage, At({180, 100}, {160, 160}), "clock");
    const ButtonParts collect =
        AddButton(panel.card, At(Anchor::kBottom, {0, 130}, {kButtonSize.x, 140}),
                  {.label = "offline.collect", .text = "COLLECT", .color = Palette::kSpeed});

    auto& popUp = panel.object.Add<BasePanel>();
    popUp.isCheckBlockStationTutorial = true;
    // Each text must match the button that pays it: the gems go with x3, the video and the direct
    // grant with x5. A swap here would still compile and show the wrong sum.
    auto& manager = game.root.AddChild("offline earnings")
                        .Add<OfflineBonusManager>({.offlinePanel = popUp,
                                                   .offlineRewardText = offer.amount,
                                                   .offlineX3RewardText = offer.gemsAmount,
                                                   .offlineX5RewardText = offer.videoAmount,
                                                   .directX5RewardText = offer.grantAmount});
    collect.button.onClick.Add(manager, &OfflineBonusManager::OnOfflineBackButtonClick);
    offer.grant.onClick.Add(manager, &OfflineBonusManager::GetX5RewardWithRv);
    offer.gems.onClick.Add(manager, &OfflineBonusManager::GetX3RewardWithGems);
    game.gui->offlineBonusManager = manager;
}

} // namespace tarnvale
