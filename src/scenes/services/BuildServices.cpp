/*
 * Adds the ad objects, the connectivity monitor with its screen, and the message for a missing
 * video to a game scene that is already largely built. It relies on that order: the video buttons
 * are gathered by a search from the root, and the economy and the main interface must exist to
 * receive their references.
 */
#include "core/economy/GameManagerNew.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Panel.h"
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

void AddVideoList(GameScene& game) {
    Object& ads = game.root.AddChild("ads");
    ads.Add<GoogleAdManager>({.isDebugBuild = Platform::Current().config.debug});
    auto& list = ads.Add<RvListManager>({});
    // The search runs once, here, so a video button built later is not in the list. The double
    // profit button is kept apart from the others; if there were several, the last one found would
    // stay.
    for (RewardButton* button : game.root.GetAll<RewardButton>()) {
        if (button->myRewardType == RewardType::double_profit)
            list.permanentBonus = button;
        else
            list.myRewardedList.emplace_back(button);
    }
}

// It takes no taps, since tapping still works the machines.
void AddConnectivity(GameScene& game) {
    // Starts hidden and is handed to the monitor below, which also gets the address to ping.
    Object& screen = AddGroup(game.guides, "noInternet").SetActive(false);
    AddBox(screen, Stretch(), Palette::kInk.WithAlpha(0.35f));
    Object& card = AddCard(screen, At({0, 120}, {720, 580}), Palette::kCard, 64);
    AddRibbon(card, At(Anchor::kTop, {0, -16}, {680, 155}), "NO CONNECTION", Palette::kRed);
    AddPicture(card, At({0, 66}, {230, 230}), "no-internet");
    AddBody(card, At({0, -146}, {560, 170}), "Your crew has stopped work until the internet is back.", 44,
            "noInternet");

    // The monitor starts inactive as well. The economy holds a reference to it, through which it
    // can be switched on.
    Object& monitor = game.managers.AddChild("internet").SetActive(false);
    monitor.Add<InternetConnectionManager>(
        {.NoInteretConnectionScreen = screen, .pingAddress = Platform::Current().config.pingAddress});
    game.economy->internetObject = monitor;
}

void AddConnectMessage(GameScene& game) {
    Object& message = AddGroup(game.rewards, "connectMessage").SetActive(false);
    Object& card = AddCard(message, At({0, 0}, {900, 210}), Palette::kRed);
    AddPicture(card, At(Anchor::kLeft, {120, 7}, {150, 150}), "no-internet");
    AddOutlined(card, Stretch(220, 24, 40, 38), "No video is ready. Please connect to the internet.", 54,
                "connectMessage")
        .wraps = true;
    // The component sits on the hidden outer object and gets the card separately, as its
    // background. The main interface keeps the component, not the object.
    game.gui->connectInternetPanel = message.Add<ConnectInternetMessage>({.bg = card});
}

} // namespace

void BuildServices(GameScene& game) {
    AddVideoList(game);
    AddConnectivity(game);
    AddConnectMessage(game);
}

} // namespace tarnvale
