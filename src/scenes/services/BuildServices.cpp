#include "core/debug/CheatPanel.h"
#include "core/economy/GameManagerNew.h"
#include "engine/ui/Canvas.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "scenes/ui/Widgets.h"
#include "screen/main/GamePlayGuiNew.h"
#include "services/ads/GoogleAdManager.h"
#include "services/ads/RewardButton.h"
#include "services/ads/RvListManager.h"
#include "services/connectivity/ConnectInternetMessage.h"
#include "services/connectivity/InternetConnectionManager.h"

namespace tarnvale {
namespace {

using namespace Ui;

void BuildVideoList(GameScene& game) {
    Object& ads = game.root.AddChild("ads");
    ads.Add<GoogleAdManager>({.isDebugBuild = Platform::Current().config.debug});
    auto& list = ads.Add<RvListManager>({});
    for (RewardButton* button : game.root.GetAll<RewardButton>()) {
        if (button->myRewardType == RewardType::double_profit)
            list.permanentBonus = button;
        else
            list.myRewardedList.emplace_back(button);
    }
}

// It takes no taps, since tapping still works the machines.
void BuildConnectivity(GameScene& game) {
    Object& screen = AddGroup(game.guides, "noInternet").SetActive(false);
    AddBox(screen, Stretch(), Palette::kInk.WithAlpha(0.35f));
    Object& card = AddCard(screen, At({0, 120}, {720, 580}), Palette::kCard, 64);
    AddRibbon(card, At(Anchor::kTop, {0, -16}, {680, 155}), "NO CONNECTION", Palette::kRed);
    AddPicture(card, At({0, 66}, {230, 230}), "no-internet");
    AddBody(card, At({0, -146}, {560, 170}), "Your crew has stopped work until the internet is back.", 44,
            "noInternet");

    Object& monitor = game.managers.AddChild("internet").SetActive(false);
    monitor.Add<InternetConnectionManager>(
        {.NoInteretConnectionScreen = screen, .pingAddress = Platform::Current().config.pingAddress});
    game.economy->internetObject = monitor;
}

void BuildConnectMessage(GameScene& game) {
    Object& message = AddGroup(game.rewards, "connectMessage").SetActive(false);
    Object& card = AddCard(message, At({0, 0}, {900, 210}), Palette::kRed);
    AddPicture(card, At(Anchor::kLeft, {120, 7}, {150, 150}), "no-internet");
    AddOutlined(card, Stretch(220, 24, 40, 38), "No video is ready. Please connect to the internet.", 54,
                "connectMessage")
        .wraps = true;
    game.gui->connectInternetPanel = message.Add<ConnectInternetMessage>({.bg = card});
}

struct Cheat {
    const char* label;
    const char* text;
    Sprite icon;
    void (CheatPanel::*press)();
};

// Not on the main canvas, which it can hide.
void BuildCheatPanel(GameScene& game) {
    const std::array<Cheat, 5> cheats{{
        {"cheat.money", "ADD MONEY", "coins", &CheatPanel::btnFreeCurenccy},
        {"cheat.gems", "ADD GEMS", "gems", &CheatPanel::btnGemsCurenccy},
        {"cheat.hide", "HIDE INTERFACE", {}, &CheatPanel::btnHideUI},
        {"cheat.show", "SHOW INTERFACE", {}, &CheatPanel::btnShowUI},
        {"cheat.mediation", "AD DEBUGGER", "video", &CheatPanel::btnMediationDebugger},
    }};
    Object& holder = AddGroup(game.rewards, "cheats");
    Button& open =
        AddSideButton(AddColumn(holder, "column"), Places::kCheat, "open.cheat", "bug", "DEBUG").button;
    const Panel panel = AddPanel(holder, {.name = "cheat", .title = "DEBUG", .size = {800, 1080}});
    auto& rule = holder.Add<CheatPanel>({.mainCanvas = game.canvas.Get<Canvas>(), .pnCheat = panel.object});
    open.onClick.Add(rule, &CheatPanel::btnOpenCheatPanel);
    panel.close->onClick.Add(rule, &CheatPanel::btnCloseCheatPanel);

    float y = -kTitleRoom - 100;
    for (const Cheat& cheat : cheats) {
        AddButton(panel.card, At(Anchor::kTop, {0, y}, {620, 150}),
                  {.label = cheat.label, .text = cheat.text, .icon = cheat.icon, .color = Palette::kSpeed})
            .button.onClick.Add(rule, cheat.press);
        y -= 178;
    }
}

} // namespace

void BuildServices(GameScene& game) {
    BuildVideoList(game);
    BuildConnectivity(game);
    BuildConnectMessage(game);
    BuildCheatPanel(game);
}

} // namespace tarnvale
