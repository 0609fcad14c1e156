#pragma once

#include "engine/core/Late.h"
#include "progression/chests/ChestOpenPanel.h"
#include "progression/free/FreeChestTimer.h"
#include "progression/styles/MachineUpgrade.h"

#include <array>

namespace tarnvale {

struct MachineStylesWiring {
    /// Land, sand and water.
    std::array<Ref<MachineUpgrade>, 3> machineUpgrades;
    /// The styles panel, which is shown without the pop-up stack.
    Ref<BasePanel> showPanel;
    /// The part of it that moves, and its local y at rest, at the top of its hop, and as it leaves.
    Ref<Object> showPanelBody;
    float showPanelStartPos;
    float showPanelTargetUpPos;
    float showPanelTargetDownPos;

    // The chest guide: its words, and its hands on the styles button and the panel's shop button.
    Ref<Object> infoPanelStylesPanel;
    Ref<Object> styleButtonOpenHand;
    Ref<Object> styleShopButtonHand;
    /// Hidden while the guide runs. The shop may add its own later.
    std::vector<Ref<Object>> closeButtons = {};
};

/// Keeps the three machine types' styles, shows their panel, and once guides the player from there to
/// the shop's free golden chest. It sits on an object of its own, not on the panel.
class MachineStyles : public Wired<MachineStylesWiring> {
public:
    using Wired::Wired;

    static inline Ref<MachineStyles> Instance;

    Late<ChestOpenPanel> chestOpenPanel;
    Late<FreeChestTimer> freeChestTimer;
    /// The shop's free golden chest, which only the guide shows.
    Late<Object> chestFreeButton;

    /// The shop returns to the styles panel when it closes.
    bool isShopOpenFromStyles = false;
    /// The last style card filled its bar.
    bool isNewMachineAvailable = false;
    /// The open chest is the seventh day's.
    bool isFromDailyReward = false;

    MachineUpgrade& Row(MachineType type) const;
    /// The cards needed to leave a style; at least 1.
    int GetTotalUpgrades(int machineNo) const;
    int GetCashBoost(int machineNo) const;
    /// How much of those one card of a golden chest gives, in percent.
    float GetUpgradesPercentage(int machineNo) const;
    bool IsAllMachinesMax() const;
    /// Writes nothing until the styles have been loaded.
    void SaveData() const;

    void OpenMachineStylesPanel();
    void CloseStylesPanel();
    void ShopButtonClicked();

    /// As it is stored.
    static bool IsChestTutorialDone();
    /// Asks for the guide, if it is due with that many machines.
    void CheckForChestGuide(int currentMachines);
    void ChestFreeBuyButtonClicked();
    void ChestGuideIsDone();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override { OnFocus(!isPaused); }
    void OnQuit() override { SaveData(); }
    void OnDisable() override { SaveData(); }

private:
    void Load();
    bool CanGuideBegin() const;
    void PointAtStylesButton();
    void StylesButtonPressed();
    void StyleShopButtonClicked();

    std::vector<int> totalUpgradesArray;
    std::vector<int> cashBoostArray;
    std::vector<float> metaUpgradesPercentageArray;
    bool hasLoaded = false;

    bool isTutorialRemoteCheck = false;
    bool isChestTutorialDone = false;
    int machinesUnlockedGuideCallIndex = 3;
    /// The guide has begun in this scene.
    bool _isChestGuideCalled = false;
    /// The guide begins as soon as no panel is in its way.
    bool _isTutorialCheck = false;
};

} // namespace tarnvale
