#include "progression/chests/ChestOpenPanel.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Object.h"
#include "progression/chests/RewardShowPanel.h"
#include "progression/styles/MachineStyles.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/shop/ShopPanel.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale {

void ChestOpenPanel::OpenChest(bool isGolden) {
    if (_currentPanel) {
        waitingChests.push_back(isGolden);
        return;
    }
    // With the flags set first, emptying the stack brings back neither the bonus buttons nor a level-up.
    SetChestFlags(true);
    GamePlayGuiNew::Instance->HidePopUp();
    GamePlayGuiNew::Instance->ShowPopUp(*this);
    ShowChest(isGolden);
}

void ChestOpenPanel::FinishChest() {
    std::exchange(_currentPanel, nullptr)->SetActive(false);
    GamePlayGuiNew::Instance->rewardShowPanel->ResetCards();
    if (!waitingChests.empty()) {
        ShowChest(waitingChests.front());
        waitingChests.pop_front();
        return;
    }
    SetChestFlags(false);
    CloseChestPanel();
    ShowNextScreen();
}

void ChestOpenPanel::ShowChest(bool isGolden) {
    if (isGolden)
        OpenGoldenChest();
    else
        OpenSilverChest();
}

void ChestOpenPanel::OpenSilverChest() {
    _currentPanel = silverChestPanel->SetActive(true);
    LeaveShop();
    // The shop has let the station hint go, but the chest still holds it back.
    SetChestFlags(true);
    MachineStyles::Instance->freeChestTimer->ButtonClick();
    AnalyticEvents::LogAd_chest_openEvent("silver");
}

void ChestOpenPanel::OpenGoldenChest() {
    _currentPanel = goldenChestPanel->SetActive(true);
    AnalyticEvents::LogAd_chest_openEvent("golden");
}

void ChestOpenPanel::CloseChestPanel() {
    // The shop pops this panel as it slides out, so the top of the stack may be one that has opened since.
    const GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    if (gui.IsStackEmpty() || gui.Stack().back() == Ref<BasePanel>(*this))
        ClosePanel();
    else
        Owner().SetActive(false);
}

void ChestOpenPanel::LeaveShop() {
    MachineStyles::Instance->isShopOpenFromStyles = false;
    GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    if (gui.IsShopShown())
        dynamic_cast<ShopPanel&>(gui.ShopPanel()).OuterExecution();
}

void ChestOpenPanel::SetChestFlags(bool isOpen) {
    GameManagerNew::Instance->isBlockStationTutorial = isOpen;
    GameManagerNew::Instance->isChestPanelOpen = isOpen;
}

void ChestOpenPanel::ShowNextScreen() {
    MachineStyles& styles = *MachineStyles::Instance;
    if (styles.isNewMachineAvailable) {
        // A golden chest won with a video leaves the shop showing, though it is off the stack.
        LeaveShop();
        styles.OpenMachineStylesPanel();
    } else if (!styles.isFromDailyReward && GamePlayGuiNew::Instance->IsStackEmpty()) {
        GamePlayGuiNew::Instance->StoreButtonClick();
    }
    styles.isFromDailyReward = false;
}

} // namespace tarnvale
