/*
 * Holds one machine type's style and its cards, and draws them on its row of the styles panel.
 * Cards fill a bar whose length depends on the style; a full bar lets the player move to the next
 * style, which raises the number, spends the cards and passes the new cash boost to the machines.
 * Changes stay in memory until SaveData writes them.
 */
#include "progression/styles/MachineUpgrade.h"

#include "core/tuning/NumberList.h"
#include "engine/scene/Object.h"
#include "engine/tween/Pops.h"
#include "production/machines/MachinesHandlerNew.h"
#include "progression/Rewards.h"
#include "progression/styles/MachineStyles.h"
#include "services/analytics/AnalyticEvents.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

constexpr float kFillTime = 0.25f;
constexpr float kIconSwell = 1.2f;
constexpr float kIconSwellUp = 0.1f;
constexpr float kIconSwellDown = 0.05f;
constexpr float kSwapDelay = 0.5f;

} // namespace

// Reads the stored number, not the one in memory, and keeps it within the known styles.
int MachineUpgrade::MachineNo() const {
    return StoredStyle().GetWithin(0, kLastStyle);
}

int MachineUpgrade::UpgradeNo() const {
    return StoredCards().GetWithin(0, kLargestCount);
}

// The order matters: the style number selects the card total and boost, and the buttons are then
// decided from that total.
void MachineUpgrade::Initialize() {
    GetData();
    ApplyStyle();
    IsUpgradesAreMax();
}

void MachineUpgrade::GetData() {
    machineNo = MachineNo();
    upgradesNo = UpgradeNo();
}

void MachineUpgrade::SaveData() const {
    StoredStyle().Set(machineNo);
    StoredCards().Set(upgradesNo);
}

Sprite MachineUpgrade::GetUpcomingCardMachineIcon() const {
    return ClampedEntry(iconsSprites, machineNo);
}

void MachineUpgrade::SetUpgradesValues(int upgradesToAdd) {
    // Cards beyond the bar's length are kept for the next style, up to kLargestCount.
    upgradesNo = std::min(upgradesNo + upgradesToAdd, kLargestCount);
    IsUpgradesAreMax();
    SetTextValues();
}

void MachineUpgrade::UpgradePressed() {
    if (!CanUpgrade())
        return;
    ++machineNo;
    // Uses the old style's total, so it must come before ApplyStyle replaces it. With 12 cards and
    // a bar of 10, 2 carry over.
    upgradesNo -= totalUpgrades;
    ApplyStyle();
    // Hidden at once, so that no second press lands before the delayed closing.
    upgradeButton->SetActive(false);
    Swell(iconImage->Owner(), kIconSwell, kIconSwellUp, kIconSwellDown);
    After(kSwapDelay, [this] { ClosePanelOnUpgradePressed(); });
    AnalyticEvents::Log_Machine_UpgradeEvent(fmt::format("{}_{}", ToString(machineTyp), machineNo));
}

// The type's text is part of the key, so changing what ToString returns would lose stored
// progress.
StoredInt MachineUpgrade::StoredStyle() const {
    return StoredInt(fmt::format("{}machineNo", ToString(machineTyp)));
}

StoredInt MachineUpgrade::StoredCards() const {
    return StoredInt(fmt::format("{}upgradeNo", ToString(machineTyp)));
}

void MachineUpgrade::ApplyStyle() {
    totalUpgrades = MachineStyles::Instance->GetTotalUpgrades(machineNo);
    cashBoostValue = MachineStyles::Instance->GetCashBoost(machineNo);
    // The handler may not exist yet; the row still keeps and shows the boost.
    if (MachinesHandlerNew::Instance)
        MachinesHandlerNew::Instance->StyleCashBoost(machineTyp) = cashBoostValue;
    SetTextValues();
}

void MachineUpgrade::SetTextValues() {
    machineNameText->text = ClampedEntry(machineNames, machineNo);
    // Styles count from 0 but are shown from 1.
    machineNoText->text = std::to_string(machineNo + 1);
    upgradesNoText->text = BarText(upgradesNo, totalUpgrades);
    iconImage->sprite = GetUpcomingCardMachineIcon();
    cashBoostText->text = fmt::format("x{}", cashBoostValue);
    Tween::Fill(*fillImage, BarFraction(upgradesNo, totalUpgrades), kFillTime).With(Ease::Linear);
}

// Depends on the style, the cards and the total, so it has to follow any change to them that
// should show on the buttons.
void MachineUpgrade::IsUpgradesAreMax() {
    maxShow->SetActive(IsMachineMax());
    upgradeButton->SetActive(CanUpgrade());
    upgradeBarBase->SetActive(!IsMachineMax() && !CanUpgrade());
}

// Runs half a second after the press, which leaves the icon's swell time to play before the panel
// slides away.
void MachineUpgrade::ClosePanelOnUpgradePressed() {
    MachineStyles::Instance->CloseStylesPanel();
    MachinesHandlerNew::Instance->UpdateMachineLockers(machineNo, machineTyp);
}

} // namespace tarnvale
