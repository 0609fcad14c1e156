/*
 * Opens and closes the bonus panels on top of the shared pop-up handling. The three timed bonuses
 * go through OpenBonus(), while the visitor's panel is only shown. Every hide method closes its
 * panel only if it is on.
 */
#include "progression/bonus/BoostersUIManagerNew.h"

#include "engine/scene/Object.h"
#include "progression/Rewards.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale::inline NewGameScript::inline MyScripts {
namespace {

// Opening a panel uses up its button: it goes off here and nothing in these methods switches it
// back on. The timer sound stops at the same moment.
void OpenBonus(BasePanel& panel, Object& button) {
    GamePlayGuiNew::Instance->ShowPopUp(panel);
    button.SetActive(false);
    SoundManager::Instance->StopBonusTimerSound();
}

} // namespace

void BoostersUIManagerNew::OpenSpeedBoosterPanel() {
    OpenBonus(*speedBoosterPanel, *speedBoosterButtonNew);
}

void BoostersUIManagerNew::OpenGoldenBoosterPanel() {
    OpenBonus(*goldenBoosterPanel, *goldenBoosterButtonNew);
}

void BoostersUIManagerNew::OpenSuperBulldozerPanel() {
    OpenBonus(*superBulldozerPanel, *superBulldozerButtonNew);
}

void BoostersUIManagerNew::OpenVipPanel() {
    // No button is hidden and no sound is stopped here, unlike for the three bonuses.
    GamePlayGuiNew::Instance->ShowPopUp(*vipPanel);
}

void BoostersUIManagerNew::HideSpeedBoosterPanel() {
    CloseIfShown(*speedBoosterPanel);
}

void BoostersUIManagerNew::HideGoldenBoosterPanel() {
    CloseIfShown(*goldenBoosterPanel);
}

void BoostersUIManagerNew::HideSuperBoosterPanel() {
    CloseIfShown(*superBulldozerPanel);
}

void BoostersUIManagerNew::HideVipPanel() {
    CloseIfShown(*vipPanel);
}

} // namespace tarnvale::inline NewGameScript::inline MyScripts
