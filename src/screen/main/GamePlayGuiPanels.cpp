#include "core/economy/GameManagerNew.h"
#include "core/state/DataManager.h"
#include "engine/scene/Object.h"
#include "progression/boosters/BoosterManagerNew.h"
#include "progression/free/FreeGemsTimer.h"
#include "progression/prestige/PrestigePanel.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/shop/ShopPanel.h"
#include "screen/sound/SoundManager.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "screen/tutorial/GameTutorialNew.h"
#include "services/connectivity/ConnectInternetMessage.h"

namespace tarnvale::inline Managers {
namespace {

constexpr int kFirstLevelWithFreeGems = 3;

} // namespace

void GamePlayGuiNew::ShowPopUp(BasePanel& basePanel) {
    bonusesPanel->SetActive(false);
    if (!uiStack.empty()) {
        if (!canShowStore)
            return;
        uiStack.back()->Owner().SetActive(false);
    }
    uiStack.emplace_back(basePanel);
    wasStackBusy = true;
    basePanel.OpenPanel();
}

void GamePlayGuiNew::HidePopUp() {
    if (uiStack.empty())
        return;
    // Its own close hides it straight after, so it is not yet beside the stack.
    const Ref<Object> popped = uiStack.back()->Owner();
    uiStack.pop_back();
    canShowStore = false;
    if (!uiStack.empty())
        uiStack.back()->Owner().SetActive(true);
    leaving = popped;
    ReturnToMainScreen();
    leaving = nullptr;
}

void GamePlayGuiNew::ReturnToMainScreen() {
    if (!IsScreenFree()) {
        isReturnHeld = isReturnHeld || IsPanelShownBesideStack();
        return;
    }

    isReturnHeld = false;
    bonusesPanel->SetActive(true);
    OpenLevelUpThatIsDue();
}

void GamePlayGuiNew::OpenLevelUpThatIsDue() {
    if (DataManager::CanShowInterstitialNew() && DataManager::IsLevelUpReadyToShow()) {
        DataManager::SetIsLevelUpReadyToShow(false);
        LevelUpButtonClick();
    }
}

bool GamePlayGuiNew::IsShopShown() const {
    return shopPanel && shopPanel->Owner().IsOn();
}

bool GamePlayGuiNew::IsScreenFree() const {
    // The chest and the shop can both be on screen after they have been popped.
    return uiStack.empty() && !GameManagerNew::Instance->isChestPanelOpen && !IsShopShown() &&
           !IsPanelShownBesideStack();
}

bool GamePlayGuiNew::IsPanelShownBesideStack() const {
    return std::ranges::any_of(panelsBesideStack, [this](const Ref<Object>& panel) {
        return panel->IsOn() && panel != leaving &&
               std::ranges::none_of(
                   uiStack, [&](const Ref<BasePanel>& pushed) { return &pushed->Owner() == panel.Get(); });
    });
}

void GamePlayGuiNew::WatchStack() {
    // A panel that closes while it is covered pops the one above, and would itself stay behind, unseen,
    // to block every other.
    if (!uiStack.empty() && !uiStack.back()->Owner().IsOn())
        HidePopUp();
    // A panel beside the stack goes without a pop, so its close is seen here. The bonus buttons come back
    // only if the last pop left them hidden for it: it may have been opened over a guide that hides them.
    const bool isPanelBesideStack = IsPanelShownBesideStack();
    if (std::exchange(wasPanelBesideStack, isPanelBesideStack) && !isPanelBesideStack && IsScreenFree()) {
        if (isReturnHeld)
            ReturnToMainScreen();
        else
            OpenLevelUpThatIsDue();
    }
    wasStackBusy = wasStackBusy || isPanelBesideStack;
    // Not from `HidePopUp`, whose callers often push a panel straight after.
    if (wasStackBusy && IsScreenFree()) {
        wasStackBusy = false;
        onStackEmptied.Raise();
    }
}

void GamePlayGuiNew::OpenShop() {
    if (BoosterManagerNew::Instance)
        BoosterManagerNew::Instance->UpdateTimeWrapsValues();
    ShowPopUp(*shopPanel);
}

void GamePlayGuiNew::StoreButtonClick() {
    GameManagerNew::Instance->isBlockStationTutorial = true;
    OpenShop();
    SoundManager::Instance->PlayShopOpenSound();
}

void GamePlayGuiNew::StoreCoinButtonClick() {
    OpenShop();
    shopPanel->ScrollToPosition(UI::ShopPanel::kCoins);
    SoundManager::Instance->PlayShopOpenSound();
}

void GamePlayGuiNew::StoreGemsButtonClick() {
    OpenShop();
    shopPanel->ScrollToPosition(UI::ShopPanel::kGems);
    SoundManager::Instance->PlayShopOpenSound();
}

void GamePlayGuiNew::StoreGemsGuideButtonClick() {
    OpenShop();
    shopPanel->ScrollToPosition(UI::ShopPanel::kBoosters);
    DataManager::SetIsDiamondsBoosterGuideDone(1);
}

void GamePlayGuiNew::SettingsButtonClick() {
    ShowPopUp(*settingPanel);
}

void GamePlayGuiNew::OpenPrestigePanel() {
    HidePopUp();
    ShowPopUp(*prestigePanel);
}

void GamePlayGuiNew::LevelUpButtonClick() {
    ShowPopUp(*levelUpPanel);
    if (GameTutorialNew::Instance)
        GameTutorialNew::Instance->TutorialLevelUpButtonClick();
    if (GameTutorialLatest::Instance)
        GameTutorialLatest::Instance->TutorialLevelUpButtonClick();
}

void GamePlayGuiNew::ShowNotEnoughPanel() {
    SoundManager::Instance->PlayGemsShortageSound();
    if (isShopPanelActive)
        notEnoughPanel->Owner().SetActive(true);
    else
        notEnoughPanel->OpenPanel();
}

void GamePlayGuiNew::ShowInternetWarning() {
    connectInternetPanel->ShowMessage();
}

void GamePlayGuiNew::ActiveFreeGemsTab() {
    if (GameManagerNew::Instance->currentLevel >= kFirstLevelWithFreeGems && freeGemsManager &&
        freeGemsManager->canClaim)
        freeGemsManager->freeGemsTab->SetActive(true);
}

void GamePlayGuiNew::AllStationTutorial() {
    if (stationHintPanel)
        stationHintPanel->SetActive(true);
}

void GamePlayGuiNew::HideAllStationTutorial() {
    if (stationHintPanel)
        stationHintPanel->SetActive(false);
}

} // namespace tarnvale::inline Managers
