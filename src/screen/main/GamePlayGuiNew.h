#pragma once

#include "engine/core/Late.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tarnvale {

class Button;
class ConnectInternetMessage;
class HudScript;
class Image;
class PrestigePanel;
class RewardShowPanel;
class Text;
inline namespace Managers {
class OfflineBonusManager;
}
inline namespace NewGameScript {
inline namespace MyScripts {
class BoostersUIManagerNew;
}
} // namespace NewGameScript
inline namespace UI {
class BasePanel;
class FreeGemsTimer;
} // namespace UI
inline namespace VirUzurUzovaro {
class GameTutorialLatest;
}

inline namespace Managers {

struct GamePlayGuiWiring {
    Ref<Text> totalMoney;
    Ref<Text> totalGems;

    // The capacity, speed and profit buttons. A banner is the tag that says that an upgrade can be bought;
    // its first child unfolds sideways.
    Ref<Button> employeeCountButton;
    Ref<Text> employeeCountPriceText;
    Ref<Text> employeeCountLevelText;
    Ref<Text> employeeCountButtonText;
    Ref<Object> countUpgradeBanner;
    Ref<Button> employeeSpeedButton;
    Ref<Text> employeeSpeedPriceText;
    Ref<Text> employeeSpeedLevelText;
    Ref<Object> speedUpgradeBanner;
    Ref<Button> employeeEarningButton;
    Ref<Text> employeeEarningPriceText;
    Ref<Text> employeeEarningLevelText;
    Ref<Object> earningUpgradeBanner;
    /// The coins before the capacity and speed prices, which a price of "MAX" goes without.
    Ref<Object> employeeCountPriceIcon = {};
    Ref<Object> employeeSpeedPriceIcon = {};

    /// The machine-unlock bar. The parent of its object is the group that hides after the last machine.
    Ref<Image> progressFillBar;
    Ref<Text> progressText;
    /// Bounces at every upgrade, and comes to rest at a scale of (1, 1.17, 1).
    Ref<Object> fillBarImagePop;
    /// Slides to `barBannerActive` while any banner shows, and to `barBannerDisable` while none does.
    Ref<Object> barTransform;
    Ref<Object> barBannerActive;
    Ref<Object> barBannerDisable;

    /// The group of bonus buttons, hidden while a panel is open.
    Ref<Object> bonusesPanel;
    /// These two appear when the tutorial is over.
    Ref<Object> achievementButton;
    Ref<Object> machineStylesButton;
};

/// The main screen: the counters, the upgrade buttons, the bar that hires the next machine, and the stack
/// that keeps one panel open at a time.
class GamePlayGuiNew : public Wired<GamePlayGuiWiring> {
public:
    using Wired::Wired;

    static inline Ref<GamePlayGuiNew> Instance;

    Late<BasePanel> shopPanel;
    Late<BasePanel> levelUpPanel;
    Late<BasePanel> settingPanel;
    Late<BasePanel> notEnoughPanel;
    Late<PrestigePanel> prestigePanel;
    Late<ConnectInternetMessage> connectInternetPanel;
    Late<FreeGemsTimer> freeGemsManager;
    Late<BoostersUIManagerNew> boosterUiManager;
    Late<OfflineBonusManager> offlineBonusManager;
    Late<RewardShowPanel> rewardShowPanel;
    Late<HudScript> HudScriptManager;
    Late<Object> levelUpFreeBadge;
    /// Says that a station can be bought. The guided tutorial shows it too, as its `processTutorialPanel`.
    Late<Object> stationHintPanel;
    /// It outlasts the tutorial's `Instance`. Null in a scene with the older tutorial.
    Late<GameTutorialLatest> gameTutorialLatest;

    // The pop-up stack (GamePlayGuiPanels.cpp).

    /// Lets the next panel open over a busy stack. Every pop clears it.
    bool canShowStore = false;
    /// Set once gems were short in the shop. From then on the not-enough panel opens with less ado.
    bool isShopPanelActive = false;
    /// Set, it shows the connection warning at the end of the frame.
    bool showMessage = false;
    /// Raised at the end of a frame in which the last panel has gone and no level-up took its place.
    Event<> onStackEmptied;
    /// Panels that may show without being pushed. While one does, nothing opens by itself, and what fell due
    /// meanwhile opens once it has gone.
    std::vector<Ref<Object>> panelsBesideStack;

    /// Opens a panel. While another is open the request is dropped.
    void ShowPopUp(BasePanel& basePanel);
    /// Pops the top panel without hiding it. If it was the last, a level-up that is due opens.
    void HidePopUp();
    /// What the last pop does: unless something is still in the way, brings back the bonus buttons and
    /// opens a level-up that is due.
    void ReturnToMainScreen();
    bool IsStackEmpty() const { return uiStack.empty(); }
    /// No panel shows, on the stack or beside it. What opens by itself waits for this.
    bool IsScreenFree() const;
    bool IsPanelShownBesideStack() const;
    /// Bottom first.
    const std::vector<Ref<BasePanel>>& Stack() const { return uiStack; }
    BasePanel& ShopPanel() const { return *shopPanel; }
    bool IsShopShown() const;

    /// The shop at its top, its coins, its gems and its boosters.
    void StoreButtonClick();
    void StoreCoinButtonClick();
    void StoreGemsButtonClick();
    void StoreGemsGuideButtonClick();
    void SettingsButtonClick();
    void OpenPrestigePanel();
    void LevelUpButtonClick();
    void ShowNotEnoughPanel();
    void ShowInternetWarning();
    void ActiveFreeGemsTab();
    /// Shows and hides the hint that a station can be bought.
    void AllStationTutorial();
    void HideAllStationTutorial();

    // The upgrade buttons and the unlock bar (GamePlayGuiUpgrades.cpp).

    /// Set as the bar fills. The machine handler clears it as it hires.
    bool machineAvailable = false;

    /// Buys a level if the balance allows.
    void UpdateEmployeeCount();
    void UpdateEmployeeSpeed();
    void UpdateEmployeeEarning();
    /// Grants a level for nothing.
    void UpdateEmployeeCountWithAd();
    void UpdateEmployeeSpeedWithAd();
    void UpdateEmployeeEarningWithAd();

    void UpdateDiamondsText();
    void ActiveButtonsOnTutorialComplete();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override { SlideBar(); }
    void LateUpdate() override;

private:
    /// One upgrade's widgets, with the economy's side of it.
    struct Upgrade;

    void UpdateMoney();
    void OpenShop();
    void WatchStack();
    void OpenLevelUpThatIsDue();

    Upgrade Capacity() const;
    Upgrade Speed() const;
    Upgrade Profit() const;
    void StartUpgrades();
    void IsUpdateAvailable();
    void Buy(const Upgrade& upgrade);
    void Grant(const Upgrade& upgrade);
    void ShowNewLevel(const Upgrade& upgrade);
    void OnEachUpgradePressed();
    void UpdateProgressBar(bool isFromStart);
    void BarFilled();
    void HideBar();
    bool IsBarUp() const;
    void SlideBar();

    std::vector<Ref<BasePanel>> uiStack;
    bool wasStackBusy = false;
    bool wasPanelBesideStack = false;
    /// Set when the last pop left the main screen to a panel beside the stack.
    bool isReturnHeld = false;
    /// The panel that is being popped, for as long as the pop lasts.
    Ref<Object> leaving;
    float _barMoveValue = 0;
};

} // namespace Managers
} // namespace tarnvale
