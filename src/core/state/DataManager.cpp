/*
 * Gives typed access to the player's stored progress, with one key behind each value. Amounts of
 * money are kept as JSON text and checked by `ReadAmount`, while numbers and flags are read within
 * a fixed range. Setters write what they are given, so the checks happen on reading. Two flags are
 * held in memory and do not reach the store. `OnCreate` resets the default balance, which
 * `TotalMoney` falls back on until a balance has been saved.
 */
#include "core/state/DataManager.h"

#include "core/state/Stored.h"
#include "engine/core/Global.h"
#include "engine/scene/Object.h"

namespace tarnvale {
namespace {

// The first price, earning and time factor equal the initial values of the matching
// `GameManagerNew` fields.
constexpr double kFirstPrice = 500;
constexpr double kFirstEarning = 500;
constexpr float kFirstTimeFactor = 11.4f;
// Speeds and time factors never come near these bounds in play.
constexpr float kSmallestTimeFactor = 0.01f;
constexpr float kLargestFactor = 1000;

// These names are the keys of existing saves. Renaming one makes the value stored under the old
// name unreachable.
const StoredText kDefaultMoney{"DefaultMoney__"};
const StoredText kTotalMoney{"TotalMoney"};
const StoredText kEmployeeEarningUpgradeAmount{"EmployeeEarningUpgradeAmount"};
const StoredText kEmployeeSpeedUpgradeAmount{"EmployeeSpeedUpgradeAmount"};
const StoredText kEmployeeCountUpgradeAmount{"EmployeeCountUpgradeAmount"};
const StoredText kEmployeeCurrentEarningAmount{"EmployeeCurrentEarningAmount"};
const StoredInt kTotalDiamonds{"TotalDiamonds"};
const StoredInt kTotalEmployeesUnlocked{"TotalEmployeesUnlocked"};
const StoredFloat kEmployeeCurrentSpeed{"EmployeeCurrentSpeed"};
const StoredFloat kPrestigeMultiplier{"PrestigeMultiplier"};
const StoredInt kIsFirstTimeStart{"IsFirstTimeStart"};
const StoredInt kIsEarningBoostEnable{"IsEarningBoostEnable"};
const StoredInt kIsBoostEnable{"IsBoostEnable"};
// The three switches have a default of 1, so they start switched on.
const StoredInt kIsMusicOn{"IsMusicOn", 1};
const StoredInt kIsSoundOn{"IsSoundOn", 1};
const StoredInt kIsVibrationOn{"IsVibrationOn", 1};
const StoredInt kIsDiamondsBoosterGuideDone{"IsDiamondsBoosterGuideDone"};
const StoredInt kBoosterPermanentState{"Booster_permanent_state"};
const StoredInt kShowOfflineEarningAfterVideoAdd{"ShowOfflineEarningAfterVideoAdd"};

// Neither flag is written to the store, so what is set lasts only until the game is closed.
Global<bool> canShowInterstitialNew;
Global<bool> isLevelUpReadyToShow;

// Builds the key from the kind of upgrade, so each kind has a level of its own, starting at 1. The
// reader and the writer both come through here and cannot disagree on the key.
StoredInt Level(const std::string& type) {
    return StoredInt{"MultiplyFactor" + type, 1};
}

StoredFloat TimeFactor(const std::string& type) {
    return StoredFloat{"TimeToUpgrade" + type, kFirstTimeFactor};
}

// Text that is no amount, or a negative one, is reported and replaced: a stored price with the
// value -5 comes back as 500. A readable amount is returned as written, without being normalised.
Money ReadAmount(const StoredText& stored, double firstLaunchValue) {
    if (const auto amount = Money::FromJson(stored.Get()); amount && amount->value >= 0)
        return *amount;
    ReportUnreadable(stored.Key());
    return Money(firstLaunchValue);
}

} // namespace

Money DataManager::DefaultMoney() {
    return ReadAmount(kDefaultMoney, 0);
}

void DataManager::SetDefaultMoney(Money value) {
    kDefaultMoney.Set(value.ToJson());
}

Money DataManager::TotalMoney() {
    // The default counts only while no balance has been saved. A saved balance that cannot be read
    // becomes 0 instead.
    return kTotalMoney.Exists() ? ReadAmount(kTotalMoney, 0) : DefaultMoney();
}

void DataManager::SetTotalMoney(Money value) {
    kTotalMoney.Set(value.ToJson());
}

Money DataManager::EmployeeEarningUpgradeAmount() {
    return ReadAmount(kEmployeeEarningUpgradeAmount, kFirstPrice);
}

void DataManager::SetEmployeeEarningUpgradeAmount(Money value) {
    kEmployeeEarningUpgradeAmount.Set(value.ToJson());
}

Money DataManager::EmployeeSpeedUpgradeAmount() {
    return ReadAmount(kEmployeeSpeedUpgradeAmount, kFirstPrice);
}

void DataManager::SetEmployeeSpeedUpgradeAmount(Money value) {
    kEmployeeSpeedUpgradeAmount.Set(value.ToJson());
}

Money DataManager::EmployeeCountUpgradeAmount() {
    return ReadAmount(kEmployeeCountUpgradeAmount, kFirstPrice);
}

void DataManager::SetEmployeeCountUpgradeAmount(Money value) {
    kEmployeeCountUpgradeAmount.Set(value.ToJson());
}

Money DataManager::EmployeeCurrentEarningAmount() {
    return ReadAmount(kEmployeeCurrentEarningAmount, kFirstEarning);
}

void DataManager::SetEmployeeCurrentEarningAmount(Money value) {
    kEmployeeCurrentEarningAmount.Set(value.ToJson());
}

int DataManager::TotalDiamonds() {
    // The range starts at 0, so a negative gem count in the store is not passed on.
    return kTotalDiamonds.GetWithin(0, kLargestCount);
}

void DataManager::SetTotalDiamonds(int value) {
    kTotalDiamonds.Set(value);
}

int DataManager::TotalEmployeesUnlocked() {
    return kTotalEmployeesUnlocked.GetWithin(0, kLargestCount);
}

void DataManager::SetTotalEmployeesUnlocked(int value) {
    kTotalEmployeesUnlocked.Set(value);
}

float DataManager::EmployeeCurrentSpeed() {
    // The upper bound only rules out absurd values. It is far above 6, where the speed upgrades
    // stop.
    return kEmployeeCurrentSpeed.GetWithin(0, kLargestFactor);
}

void DataManager::SetEmployeeCurrentSpeed(float value) {
    kEmployeeCurrentSpeed.Set(value);
}

float DataManager::PrestigeMultiplier() {
    return kPrestigeMultiplier.GetWithin(0, kLargestFactor);
}

void DataManager::SetPrestigeMultiplier(float value) {
    kPrestigeMultiplier.Set(value);
}

int DataManager::MultiplyFactor(const std::string& type) {
    // A level is at least 1. At 0, the price worked out from it would be 0 as well.
    return Level(type).GetWithin(1, kLargestCount);
}

void DataManager::MultiplyFactor(const std::string& type, int value) {
    Level(type).Set(value);
}

float DataManager::TimeToUpgrade(const std::string& type) {
    // The lower bound stays above 0 because upgrade prices are divided by this factor.
    return TimeFactor(type).GetWithin(kSmallestTimeFactor, kLargestFactor);
}

void DataManager::TimeToUpgrade(const std::string& type, float value) {
    TimeFactor(type).Set(value);
}

// The fallback depends on whether the key exists: 0 without it, and 1 when it is there but its
// value is unusable.
int DataManager::IsFirstTimeStart() {
    // Taking a damaged marker for a first launch would overwrite a sound save.
    return StoredInt{kIsFirstTimeStart.Key(), kIsFirstTimeStart.Exists()}.GetWithin(0, 1);
}

void DataManager::SetIsFirstTimeStart(int value) {
    kIsFirstTimeStart.Set(value);
}

// Flags are stored as integers, and the range on reading admits just 0 and 1. The setter does not
// check its argument.
int DataManager::IsEarningBoostEnable() {
    return kIsEarningBoostEnable.GetWithin(0, 1);
}

void DataManager::SetIsEarningBoostEnable(int value) {
    kIsEarningBoostEnable.Set(value);
}

int DataManager::IsBoostEnable() {
    return kIsBoostEnable.GetWithin(0, 1);
}

void DataManager::SetIsBoostEnable(int value) {
    kIsBoostEnable.Set(value);
}

int DataManager::IsMusicOn() {
    return kIsMusicOn.GetWithin(0, 1);
}

void DataManager::SetIsMusicOn(int value) {
    kIsMusicOn.Set(value);
}

int DataManager::IsSoundOn() {
    return kIsSoundOn.GetWithin(0, 1);
}

void DataManager::SetIsSoundOn(int value) {
    kIsSoundOn.Set(value);
}

int DataManager::IsVibrationOn() {
    return kIsVibrationOn.GetWithin(0, 1);
}

void DataManager::SetIsVibrationOn(int value) {
    kIsVibrationOn.Set(value);
}

int DataManager::IsDiamondsBoosterGuideDone() {
    return kIsDiamondsBoosterGuideDone.GetWithin(0, 1);
}

void DataManager::SetIsDiamondsBoosterGuideDone(int value) {
    kIsDiamondsBoosterGuideDone.Set(value);
}

int DataManager::BoosterPermanentState() {
    // Unlike the flags, this has three valid states, 0 to 2.
    return kBoosterPermanentState.GetWithin(0, 2);
}

void DataManager::SetBoosterPermanentState(int value) {
    kBoosterPermanentState.Set(value);
}

int DataManager::ShowOfflineEarningAfterVideoAdd() {
    return kShowOfflineEarningAfterVideoAdd.GetWithin(0, 1);
}

void DataManager::SetShowOfflineEarningAfterVideoAdd(int value) {
    kShowOfflineEarningAfterVideoAdd.Set(value);
}

bool DataManager::CanShowInterstitialNew() {
    return canShowInterstitialNew;
}

// Changes the value in memory only, unlike the setters above, which write to the store.
void DataManager::SetCanShowInterstitialNew(bool value) {
    canShowInterstitialNew = value;
}

bool DataManager::IsLevelUpReadyToShow() {
    return isLevelUpReadyToShow;
}

void DataManager::SetIsLevelUpReadyToShow(bool value) {
    isLevelUpReadyToShow = value;
}

void DataManager::OnCreate() {
    // Keeps the owning object alive when the scene changes.
    Owner().KeepAcrossScenes();
    // Overwrites the stored default with 0 on each creation, so a player without a saved balance
    // starts from 0. The saved balance has its own key and is not touched.
    SetDefaultMoney(Money());
}

} // namespace tarnvale
