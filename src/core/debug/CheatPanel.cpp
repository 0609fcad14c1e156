/*
 * Carries out the buttons of a testers' panel: it opens and closes the panel, gives money and
 * gems, and hides or shows the main screen. Money goes straight to GameManagerNew, while gems go
 * out through EventManagerScript.
 */
#include "core/debug/CheatPanel.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "platform/Platform.h"
#include "platform/PrimaryAdNetwork.h"
#include "services/tuning/FirebaseAbTesting.h"

namespace tarnvale {
namespace {

constexpr double kFreeThousands = 900;
constexpr int kFreeGems = 9999;

} // namespace

void CheatPanel::btnOpenCheatPanel() {
    pnCheat->SetActive(true);
}

void CheatPanel::btnCloseCheatPanel() {
    pnCheat->SetActive(false);
}

void CheatPanel::btnFreeCurenccy() {
    GameManagerNew::Instance->UpdateMoneyInstant(Money(kFreeThousands, MoneyPrefix::K));
}

void CheatPanel::btnGemsCurenccy() {
    EventManagerScript::OnDiamondsUpdated(kFreeGems);
}

void CheatPanel::btnHideUI() {
    mainCanvas->SetEnabled(false);
}

void CheatPanel::btnShowUI() {
    mainCanvas->SetEnabled(true);
}

void CheatPanel::btnMediationDebugger() {
    Platform::Current().primaryAds.ShowMediationDebugger();
}

// A wired panel is kept; without one the first child is used, so the owner then needs a child.
void CheatPanel::OnStart() {
    if (!pnCheat)
        pnCheat = Owner().Children().at(0).get();
    if (FirebaseAbTesting::Instance)
        Owner().SetActive(FirebaseAbTesting::Instance->isDebugBuild);
}

} // namespace tarnvale
