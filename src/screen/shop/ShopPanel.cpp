/*
 * Slides the shop in and out, shows whether the player can afford the golden chest, and sells it.
 * Enabling the component starts the slide in, and the chests begin to bob once it has ended.
 * OuterExecution slides the panel out and closes it only on arrival. The paid and the free chest
 * share one path: a pop, a pause, then the slide out and the chest panel. The slide out and a
 * chest already on its way each block a new purchase.
 */
#include "screen/shop/ShopPanel.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/chests/ChestOpenPanel.h"
#include "progression/styles/MachineStyles.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale::inline UI {
namespace {

constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
constexpr float kScrollToCoinsSeconds = 0.4f;
constexpr float kScrollToGemsSeconds = 0.25f;
constexpr float kBobEverySeconds = 3;
constexpr float kPressedScale = 0.95f;
constexpr float kPoppedScale = 1.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSecondsFromPopToChest = 0.75f;

int GoldenChestPrice() {
    return Preferences::Cost(&Preferences::golden_chest_buy_gems);
}

bool CanAffordGoldenChest() {
    return GameManagerNew::Instance->totalDiamonds >= GoldenChestPrice();
}

} // namespace

void ShopPanel::OpenPanel() {
    BasePanel::OpenPanel();
    scrollRect->SetPosition(1);
    AnalyticEvents::Log_shopOpen_shownEvent();
}

void ShopPanel::ClosePanel() {
    Owner().SetActive(false);
    GamePlayGuiNew::Instance->HidePopUp();
}

void ShopPanel::ScrollToPosition(int position) {
    // Each scroll starts from 1, the top, wherever the list stands. The coins take 0.4 seconds and
    // the gems 0.25, while kBoosters, like any other number, goes to the bottom in no time.
    const auto scroll = [this](float to, float seconds) {
        Tween::Value(*scrollRect, 1, to, seconds, [this](float at) {
            scrollRect->SetPosition(at);
        }).With(Ease::Linear);
    };
    if (position == kCoins)
        scroll(coinLocation, kScrollToCoinsSeconds);
    else if (position == kGems)
        scroll(gemLocation, kScrollToGemsSeconds);
    else
        scroll(0, 0);
}

void ShopPanel::InnerExecution() {
    isSlidingOut = false;
    bg->SetEnabled(true);
    // The shop may have been disabled during the slide, and a timer started now would have missed
    // the cancel in OnDisable.
    SlideTo(*endingPosition, kSlideInSeconds).OnComplete([this] {
        if (IsRunning())
            StartBobbing();
    });
}

void ShopPanel::OuterExecution() {
    isSlidingOut = true;
    bg->SetEnabled(false);
    SlideTo(*outerPosition, kSlideOutSeconds).OnComplete([this] {
        // The not-enough panel or a camera move may have popped the shop, which leaves its own close no pop.
        const bool wasPopped = GamePlayGuiNew::Instance->IsStackEmpty();
        ClosePanel();
        if (wasPopped)
            GamePlayGuiNew::Instance->ReturnToMainScreen();
    });
    SoundManager::Instance->PlayVibration(SoundManager::kSoftBuzz);
    SoundManager::Instance->PlayShopCloseSound();
    GameManagerNew::Instance->isBlockStationTutorial = false;

    if (const auto& styles = MachineStyles::Instance; styles && styles->isShopOpenFromStyles) {
        styles->OpenMachineStylesPanel();
        styles->isShopOpenFromStyles = false;
    }
}

void ShopPanel::BuyGoldenChest() {
    if (!CanAffordGoldenChest())
        return;
    PopThenOpen(
        *goldenChestBuyButton->Owner().Children().at(0),
        [this] { goldenChestBuyButton->SetInteractable(false); }, [this] { OpenGoldenChest(); });
}

void ShopPanel::BuyFreeGoldenChest() {
    PopThenOpen(
        *goldenBuyPopupFree, [] { MachineStyles::Instance->ChestFreeBuyButtonClicked(); },
        [this] { OpenFreeGoldenChest(); });
}

void ShopPanel::GoldenDisablePressed() {
    ScrollToPosition(kGems);
    SoundManager::Instance->PlayShopOpenSound();
}

void ShopPanel::OnEnable() {
    Listen(EventManagerScript::OnDiamondUpdated, &ShopPanel::CheckGems);
    // The event tells only of later changes, so the present balance is shown here.
    CheckGems();
    InnerExecution();
    GameManagerNew::Instance->isBlockStationTutorial = true;
}

void ShopPanel::OnStart() {
    goldenChestPriceText->text = std::to_string(GoldenChestPrice());
}

void ShopPanel::CheckGems() {
    const bool canAfford = CanAffordGoldenChest();
    goldenChestPriceText->color = canAfford ? priceEnableColor : priceDisableColor;
    goldenChestBuyButton->SetInteractable(canAfford);
    goldenChestDisableButton->SetActive(!canAfford);
}

Tween ShopPanel::SlideTo(const Object& place, float seconds) {
    // Otherwise a second tap on the close button would pop a second panel.
    sliding.Kill();
    sliding = Tween::MoveLocal(*innerShopPanel, place.LocalPosition(), seconds);
    return sliding;
}

void ShopPanel::StartBobbing() {
    // A bob that was cut short can leave a chest off its place, so both are put back first.
    silverInnerChest->SetLocalPosition(chestAnimStart->LocalPosition());
    goldenInnerChest->SetLocalPosition(chestAnimStart->LocalPosition());
    bobbing.Cancel();
    bobbing = Every(0, kBobEverySeconds, [this] { AnimateChests(); });
}

void ShopPanel::AnimateChests() {
    Bob(*silverInnerChest, [this] { Bob(*goldenInnerChest, [] {}); });
}

void ShopPanel::Bob(Object& chest, std::function<void()> landed) {
    Tween::MoveLocal(chest, Axis::Y, chestAnimTarget->LocalPosition().y, animDuration)
        .With(Ease::Linear)
        .Looping(Loop::BackAndForth, 2)
        .OnComplete(std::move(landed));
}

void ShopPanel::PopThenOpen(Object& popup, std::function<void()> popped, std::function<void()> open) {
    // The order counts: a tap during the slide out must not set isChestOnItsWay, since no timer
    // would follow to clear it.
    if (isSlidingOut || std::exchange(isChestOnItsWay, true))
        return;
    popup.SetLocalScale(kPressedScale);
    Tween::Scale(popup, kPoppedScale, kPopSeconds).With(Ease::Linear).OnComplete(std::move(popped));
    // Runs 0.2 + 0.75 = 0.95 seconds after the tap. `popup` is held by reference, so it has to
    // outlive the wait.
    After(kPopSeconds + kSecondsFromPopToChest, [this, &popup, open = std::move(open)] {
        // Cleared before `open`, which may give up for want of gems; the next tap must still get
        // through.
        isChestOnItsWay = false;
        popup.SetLocalScale(1);
        open();
    });
}

void ShopPanel::OpenGoldenChest() {
    // The gems may have gone on something else since the tap.
    if (!CanAffordGoldenChest())
        return;
    OpenFreeGoldenChest();
    GameManagerNew::Instance->DetectDiamonds(GoldenChestPrice());
}

void ShopPanel::OpenFreeGoldenChest() {
    MachineStyles& styles = *MachineStyles::Instance;
    // Cleared first, or OuterExecution would open the styles panel along with the chest.
    styles.isShopOpenFromStyles = false;
    OuterExecution();
    styles.chestOpenPanel->OpenChest(/*isGolden=*/true);
}

} // namespace tarnvale::inline UI
