#pragma once

#include "core/economy/CountUps.h"
#include "core/money/Money.h"
#include "core/tuning/NumberList.h"
#include "engine/core/Global.h"
#include "engine/core/Late.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace tarnvale {

enum class AchievementType;
class CameraController;
class DailyRewardManager;
class Preferences;
class SpeedBoosterManager;
class VipScript;

struct GameManagerWiring {
    /// How many machines the site has.
    int totalMachines;
    /// What earnings are multiplied by while the golden bonus runs.
    int goldenRewardMultiplier = 4;
};

/// The economy: money and gems, the three upgrades and the boost factors. It begins play from the store,
/// so it comes first in the game scene, and it saves whenever the player leaves.
class GameManagerNew : public Wired<GameManagerWiring> {
public:
    explicit GameManagerNew(Wiring wiring);

    static inline Ref<GameManagerNew> Instance;
    /// Whether the player may drag and zoom. False while the camera is flown somewhere.
    static inline Global<bool> isCameraEnable{false};

    Late<CameraController> cameraController;
    Late<DailyRewardManager> dailyRewardManager;
    Late<SpeedBoosterManager> speedBoosterManager;
    /// Its object is hidden until the tutorial is over.
    Late<VipScript> vipScript;
    /// Both are switched on as play begins, the second only if the game depends on the internet.
    Late<Object> machineStylesObject;
    Late<Object> internetObject;
    Event<> goldenMaterialActiveMethod;
    Event<> goldenMaterialDisableMethod;
    Event<> superActivateMethod;
    Event<> superDisableMethod;

    // Money and gems (GameManagerMoney.cpp).

    Money totalMoney;
    int totalDiamonds = 0;
    /// Per barrel, before `permanentEarningFactor`.
    Money currentEarningAmount{500};

    /// What one barrel earns.
    Money GetCurrentEarning() const { return currentEarningAmount * permanentEarningFactor; }
    void UpdateMoneyInstant(Money money);
    /// Credits one barrel, golden factor included.
    void UpdateMoneyOnWorkDone();
    /// A lump reward: coins fly, and a second later the balance counts up.
    void UpdateMoneyInterval(Money money);
    /// Spends money, down to 0 at most.
    void DetectAmount(Money money);
    /// A gem reward: gems fly, then count up.
    void UpdateDiamondsInterval(int diamonds);
    /// Spends gems. The caller has checked that there are enough.
    void DetectDiamonds(int diamonds);

    // The upgrades (GameManagerUpgrades.cpp): profit is "earning", and capacity is "count" or hiring.

    int earningIndex = 1;
    int speedIndex = 1;
    int countIndex = 1;
    Money currentEarningUpgradePrice{500};
    Money currentSpeedUpgradePrice{500};
    Money currentEmployeeCountPrice{500};
    /// Each shrinks with every bought level, which makes the next one dearer.
    float timeToUpdateEarningFactor = 11.4f;
    float timeToUpdateSpeedFactor = 11.4f;
    float timeToUpdateCountFactor = 11.4f;
    float employeeSpeed = 2;
    /// The machines' speed while the player taps.
    float satisfiedSpeed = 1.2f;
    int _totalEmployeesUnlocked = 1;
    bool isSpeedMax = false;
    bool isEmployeeCountMax = false;

    /// These pay the price and set the next. The caller has checked the balance.
    void UpdateEmployeeEarning();
    void UpdateEmployeeSpeed();
    void UpdateEmployeeCount();
    /// These are free, and leave the price as it is.
    void UpdateEmployeeEarningWithAd();
    void UpdateEmployeeSpeedWithAd();
    void UpdateEmployeeCountWithAd();
    /// The unlock bar has filled: the machine that is due is hired.
    void UpdateEmployeeCountWithFillBar();
    /// The three levels added up, which the number of machines follows.
    int LevelSum() const { return earningIndex + speedIndex + countIndex; }
    /// The mean of the three prices, on which cash rewards are based.
    Money GetUpgradesAverage() const;
    /// Nobody works while the internet that the game depends on is gone.
    float EmployeeSpeed() const { return isInternetAvailable ? employeeSpeed : 0; }

    // Boosters (GameManagerBoosters.cpp).

    /// Every mover multiplies its speed by this.
    float boostFactor = 1;
    float goldenEarningFactor = 1;
    float permanentEarningFactor = 1;
    /// What is running: the tap boost, the speed bonus, a shop booster, the double-profit bonus, and the
    /// golden and super bonuses.
    bool IsTap = false;
    bool tempBooster = false;
    bool isBoostEnable = false;
    bool isEarningBoostEnable = false;
    bool IsGoldenActive = false;
    bool IsSuperActive = false;

    /// A bonus taken again while it runs still ends with the first.
    void ActivateSpeedBooster();
    void ActivateGoldenBooster();
    void ActivateSuperBooster();
    void DeactivateSuper();
    /// Sets the factor, unless a shop booster holds it.
    void SetBooster(float bf);
    /// A shop booster takes the factor, and lets it go.
    void UpdateBooster(int newBooster);
    void HideBooster();

    // The rest of the play state.

    int currentLevel = 0;
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    bool IsVibrationOn = false;
    bool isInternetAvailable = false;
    /// The last press was short and stayed in place.
    bool IsAllowClick = false;
    /// The station hint and the chest guide wait while this is set.
    bool isBlockStationTutorial = false;
    bool isChestPanelOpen = false;
    /// The gems at which the shop's boosters are pointed out.
    int guideRequiredDiamonds = 10;
    float PrestigeBonusMultiplier = 0;
    int CurrentOpenProceduresCount = 0;

    int GetAchievementReward(int index) const;
    /// The tuned target, or `ownTarget` if the tuning has no usable one.
    int GetAchievementTarget(int index, int ownTarget) const;
    static void SetAchievementEvent(AchievementType type, int value);
    /// Reports the progress that earlier launches made.
    void SetAchievementsEventOnStartForGameManger() const;
    void SetVipStagesOnTutorialComplete();
    void CheckForShopBoosterDiamondsGuide();
    void ShopBoosterGuideIsDone();
    void ActiveVip();
    /// Pays out the rewards that are still counting up, then writes the economy to disk.
    void SaveData();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;
    void OnQuit() override { SaveData(); }

private:
    void LoadEconomy();
    void ReadStoredState();
    void WriteStoredState() const;
    /// One that `parse` rejects is reported and comes back empty.
    static std::vector<int>
    ReadList(std::string Preferences::*list,
             std::optional<std::vector<int>> (*parse)(std::string_view) = ParseIntList);
    void FilterTap();

    double DepositMoney(double amount);
    double DepositGems(double amount);
    void SetBalance(Money balance);
    static void AnnounceGems();

    /// Takes up the tuning's upgrade times, and what else follows from the stored levels.
    void SetUpUpgrades();
    void StoreUpgradeTimes() const;
    void AnnounceUpgrade() const;
    void UpdateSatisfiedSpeed();
    Money PriceOf(int level, int upgradeSeconds, float timeFactor) const;
    bool CanUpgradeSpeed();
    void QuickenWorkers();
    bool CanHire();
    void HireWorker();

    Sequence ResetSpeedBooster();
    Sequence ResetGoldenBooster();

    CountUps moneyCountUps;
    CountUps gemCountUps;
    std::vector<int> upgradeTimeArray;
    std::vector<int> upgradeTimeSpeedArray;
    std::vector<int> upgradeTimeProfitArray;
    std::vector<int> achievementRewardArray;
    std::vector<int> achievementTargetArray;
    Vec2 _stPos{0};
    double _lastClickTime = 0;
    bool _isGuideCalled = false;
    /// Until it is set, a save would write the initial values over the player's.
    bool isLoaded = false;
};

} // namespace tarnvale
