/*
 * Keeps the main screen's counters in step with the economy. OnEnable subscribes to money and
 * upgrade events, OnStart fills in the texts and buttons once, and LateUpdate watches the panel
 * stack and shows a requested warning.
 */
#include "screen/main/GamePlayGuiNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/state/TutorialStep.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace tarnvale::inline Managers {

// Gems have no listener here, so unlike the money this text changes only when the method is
// called.
void GamePlayGuiNew::UpdateDiamondsText() {
    totalGems->text = std::to_string(GameManagerNew::Instance->totalDiamonds);
}

void GamePlayGuiNew::ActiveButtonsOnTutorialComplete() {
    machineStylesButton->SetActive(true);
    if (Preferences::Instance().is_achievements == 1)
        achievementButton->SetActive(true);
}

void GamePlayGuiNew::OnCreate() {
    if (Instance)
        Owner().Destroy();
    else
        Instance = this;
}

void GamePlayGuiNew::OnEnable() {
    Listen(EventManagerScript::OnMoneyUpdated, &GamePlayGuiNew::UpdateMoney);
    Listen(EventManagerScript::OnUpgradePressed, &GamePlayGuiNew::OnEachUpgradePressed);
}

void GamePlayGuiNew::OnStart() {
    UpdateMoney();
    UpdateDiamondsText();
    if (levelUpFreeBadge)
        levelUpFreeBadge->SetActive(true);
    StartUpgrades();
    // A player who is already past the tutorial gets the buttons at the start.
    if (TutorialStep::Current() >= TutorialStep::kCompleted)
        ActiveButtonsOnTutorialComplete();
}

void GamePlayGuiNew::LateUpdate() {
    WatchStack();
    // The exchange clears the flag as it reads it, so one request shows one warning.
    if (std::exchange(showMessage, false))
        ShowInternetWarning();
}

void GamePlayGuiNew::UpdateMoney() {
    totalMoney->text = GameManagerNew::Instance->totalMoney.ToString();
    // What can be bought depends on the balance, so the buttons are checked again with each
    // change.
    IsUpdateAvailable();
}

} // namespace tarnvale::inline Managers
