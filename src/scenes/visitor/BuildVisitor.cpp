/*
 * Builds the visitor's button, his panel with its offer, and his plaza, then ties them to the
 * managers. The button opens the panel through BoostersUIManagerNew; in the panel, closing and the
 * direct button go to VipPanelNew, while the video's reward is handed to the VipScript that
 * AddLanding returns. The bonuses, the interface with its booster manager and the economy are
 * dereferenced here, so they must exist beforehand.
 */
#include "core/economy/GameManagerNew.h"
#include "progression/bonus/BoostersUIManagerNew.h"
#include "progression/vip/VipScript.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/CashOffer.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/Places.h"
#include "scenes/visitor/Landing.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {

using namespace Ui;

void BuildVisitor(GameScene& game) {
    const ButtonParts open =
        AddSideButton(*game.bonuses, Places::kOffer, "open.vip", "vip", "VIP", Palette::kYellow);
    // It is built switched off, and pops up from a fifth of its size whenever it is switched on.
    open.object.SetActive(false).Add<Motion>(Motion::PopIn(0.2f));
    AddBadge(open.object);

    const Panel panel = AddPanel(
        game.panels, {.name = "vip", .title = "VIP VISITOR", .size = kShowcaseCard, .color = Palette::kGem});
    Object& stage = AddShowcase(panel.card, kGemGround, "Fine oil! Do accept this gift.");
    AddPicture(stage, At({-70, 10}, {370, 370}), "vip");
    AddPicture(stage, At({160, -70}, {230, 230}), "cash-pile");
    Text& amount = AddShowcasePlate(panel.card, "vip.amount");
    Object& coin =
        AddPicture(*amount.Owner().Parent(), At(Anchor::kLeft, {40, 4}, {150, 150}), "coin").Owner();
    AddCoinStream(panel.card, stage, coin);
    const Offer offer = AddOffer(panel.card, kShowcaseButton, "vip", RewardType::vip_bonus, "COLLECT");

    auto& gift = panel.object.Add<VipPanelNew>({.rewardText = amount, .vipButton = open.object});
    gift.isCheckBlockStationTutorial = true;
    panel.close->onClick.Add(gift, &VipPanelNew::NoThanksClick);
    // The direct button alone needs binding, since AddOffer has wired the video one.
    offer.direct.button.onClick.Add(gift, &VipPanelNew::CollectClick);
    BoostersUIManagerNew& panels = *game.gui->boosterUiManager;
    panels.vipPanel = gift;
    // A tap on the visitor opens it without the stack.
    game.gui->panelsBesideStack.emplace_back(panel.object);
    open.button.onClick.Add(panels, &BoostersUIManagerNew::OpenVipPanel);

    VipScript& visitor = AddLanding(game.site);
    visitor.vipRvCollectButton = offer.video.reward;
    game.economy->vipScript = visitor;
}

} // namespace tarnvale
