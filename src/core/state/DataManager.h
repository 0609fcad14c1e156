#pragma once

#include "core/money/Money.h"
#include "engine/scene/Component.h"

#include <string>

namespace tarnvale {

/// The player's economy in the preference store. It keeps no copy, and its setters don't flush.
/// A damaged value is reported and reads as its default; for an amount that is its first-launch value.
class DataManager : public Component {
public:
    /// What a missing balance reads as.
    static Money DefaultMoney();
    static void SetDefaultMoney(Money value);
    static Money TotalMoney();
    static void SetTotalMoney(Money value);
    // The prices of the profit, speed and hire upgrades, and the earning per barrel.
    static Money EmployeeEarningUpgradeAmount();
    static void SetEmployeeEarningUpgradeAmount(Money value);
    static Money EmployeeSpeedUpgradeAmount();
    static void SetEmployeeSpeedUpgradeAmount(Money value);
    static Money EmployeeCountUpgradeAmount();
    static void SetEmployeeCountUpgradeAmount(Money value);
    static Money EmployeeCurrentEarningAmount();
    static void SetEmployeeCurrentEarningAmount(Money value);

    static int TotalDiamonds();
    static void SetTotalDiamonds(int value);
    static int TotalEmployeesUnlocked();
    static void SetTotalEmployeesUnlocked(int value);
    static float EmployeeCurrentSpeed();
    static void SetEmployeeCurrentSpeed(float value);
    static float PrestigeMultiplier();
    static void SetPrestigeMultiplier(float value);

    /// The level of an upgrade, from 1: "SpeedIndex", "CountIndex" or "EarningIndex".
    static int MultiplyFactor(const std::string& type);
    static void MultiplyFactor(const std::string& type, int value);
    /// The time factor of an upgrade, above 0.
    static float TimeToUpgrade(const std::string& type);
    static void TimeToUpgrade(const std::string& type, float value);

    // Switches, as 0 or 1. Only the three audio switches start on.
    static int IsFirstTimeStart();
    static void SetIsFirstTimeStart(int value);
    static int IsEarningBoostEnable();
    static void SetIsEarningBoostEnable(int value);
    static int IsBoostEnable();
    static void SetIsBoostEnable(int value);
    static int IsMusicOn();
    static void SetIsMusicOn(int value);
    static int IsSoundOn();
    static void SetIsSoundOn(int value);
    static int IsVibrationOn();
    static void SetIsVibrationOn(int value);
    static int IsDiamondsBoosterGuideDone();
    static void SetIsDiamondsBoosterGuideDone(int value);
    static int BoosterPermanentState();
    static void SetBoosterPermanentState(int value);
    static int ShowOfflineEarningAfterVideoAdd();
    static void SetShowOfflineEarningAfterVideoAdd(int value);

    // Never stored, and false at launch. Together they hold the level-up panel back while a pop-up is open.
    static bool CanShowInterstitialNew();
    static void SetCanShowInterstitialNew(bool value);
    static bool IsLevelUpReadyToShow();
    static void SetIsLevelUpReadyToShow(bool value);

    void OnCreate() override;
};

} // namespace tarnvale
