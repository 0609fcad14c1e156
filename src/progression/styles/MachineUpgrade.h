#pragma once

#include "core/state/Stored.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "production/machines/MachineType.h"

namespace tarnvale {

struct MachineUpgradeWiring {
    MachineType machineTyp;
    /// By style.
    std::vector<std::string> machineNames;
    std::vector<Sprite> iconsSprites;
    Ref<Text> machineNameText;
    Ref<Text> machineNoText;
    Ref<Text> upgradesNoText;
    Ref<Image> iconImage;
    Ref<Image> fillImage;
    Ref<Text> cashBoostText;
    /// One of these three shows at a time.
    Ref<Object> upgradeBarBase;
    Ref<Object> upgradeButton;
    Ref<Object> maxShow;
};

/// One row of the styles panel: a machine type's style, and the cards collected towards the next.
class MachineUpgrade : public Wired<MachineUpgradeWiring> {
public:
    using Wired::Wired;

    static constexpr int kLastStyle = 2;

    // These hold the player's values once `Initialize` has run.
    int machineNo = 1;
    int upgradesNo = 1;
    int cashBoostValue = 1;
    int totalUpgrades = 10;

    /// The stored style and the stored cards, which can be read at any time.
    int MachineNo() const;
    int UpgradeNo() const;
    void Initialize();
    void GetData();
    void SaveData() const;

    bool IsMachineMax() const { return machineNo >= kLastStyle; }
    Sprite GetUpcomingCardMachineIcon() const;
    /// Adds style cards.
    void SetUpgradesValues(int upgradesToAdd);
    /// Goes on to the next style, if the cards suffice.
    void UpgradePressed();

    void OnEnable() override { IsUpgradesAreMax(); }
    void OnStart() override { SetTextValues(); }

private:
    StoredInt StoredStyle() const;
    StoredInt StoredCards() const;
    bool CanUpgrade() const { return !IsMachineMax() && upgradesNo >= totalUpgrades; }
    void ApplyStyle();
    void SetTextValues();
    void IsUpgradesAreMax();
    void ClosePanelOnUpgradePressed();
};

} // namespace tarnvale
