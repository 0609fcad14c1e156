/*
 * Raises the profit, speed and hiring levels and works out what the next level costs. A paid
 * upgrade takes the old price from the balance, raises the level and sets a new price through
 * `PriceOf`, while the ad variants leave the balance, price and time factor alone. Both kinds call
 * `AnnounceUpgrade`, which stores the upgrade times for the new levels before it tells the
 * listeners. `SetUpUpgrades` has to run once the stored levels are loaded, because it derives the
 * cap flags and the upgrade times from them.
 */
#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/tuning/NumberList.h"
#include "core/tuning/Preferences.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/machines/MachinesHandlerNew.h"
#include "progression/achievements/AchievementType.h"

namespace tarnvale {
namespace {

constexpr double kAdditionAmountOnUpgrade = 20;
constexpr float kEmployeeSpeedUpgradeValue = 0.1f;
constexpr float kEmployeeMaxSpeed = 6;
constexpr float kStartSatisfiedSpeed = 2;
constexpr float kMaxSatisfiedSpeed = 5;
constexpr int kMaxHireCount = 50;
constexpr float kDecreaseFactor = 0.1f;
constexpr float kMinimumFactor = 2;
// The upgrade times without a list.
constexpr int kFallbackHireSeconds = 120;
constexpr int kFallbackSeconds = 60;

// `PriceOf` divides by this factor: 60 seconds over 11.4 multiply a price by about 5.3, and over 2
// by 30. The test comes before the step, so a factor just above 2 still drops once more, to just
// above 1.9 at the lowest.
void Shrink(float& timeFactor) {
    if (timeFactor > kMinimumFactor)
        timeFactor -= kDecreaseFactor;
}

void RecountMachines() {
    if (MachinesHandlerNew::Instance)
        MachinesHandlerNew::Instance->SetMachinesCount();
}

void HireMachineIfDue() {
    if (MachinesHandlerNew::Instance)
        MachinesHandlerNew::Instance->HireUpgradeReward();
}

} // namespace

void GameManagerNew::UpdateEmployeeEarning() {
    // Profit alone shrinks its factor before the price is set, and is priced on the old earning.
    Shrink(timeToUpdateEarningFactor);
    // The old price has to be charged before the next statement overwrites it.
    SetBalance(totalMoney - currentEarningUpgradePrice);
    // The upgrade time read here is still the one stored for the old level, as `AnnounceUpgrade`
    // stores the next one further down.
    currentEarningUpgradePrice =
        PriceOf(++earningIndex, Preferences::Cost(&Preferences::upgrade_time_seconds_profit),
                timeToUpdateEarningFactor);
    currentEarningAmount = currentEarningAmount + Money(kAdditionAmountOnUpgrade);
    AnnounceUpgrade();
    EventManagerScript::MoneyUpdateCalled();
    SetAchievementEvent(AchievementType::ProfitLevel, earningIndex);
}

void GameManagerNew::UpdateEmployeeSpeed() {
    // At top speed the call ends before anything is charged or any level rises.
    if (!CanUpgradeSpeed())
        return;
    UpdateSatisfiedSpeed();
    SetBalance(totalMoney - currentSpeedUpgradePrice);
    QuickenWorkers();
    currentSpeedUpgradePrice = PriceOf(
        ++speedIndex, Preferences::Cost(&Preferences::upgrade_time_seconds_speed), timeToUpdateSpeedFactor);
    Shrink(timeToUpdateSpeedFactor);
    AnnounceUpgrade();
    EventManagerScript::MoneyUpdateCalled();
    EventManagerScript::SpeedUpgraded();
    SetAchievementEvent(AchievementType::SpeedLevel, speedIndex);
}

void GameManagerNew::UpdateEmployeeCount() {
    if (!CanHire())
        return;
    SetBalance(totalMoney - currentEmployeeCountPrice);
    currentEmployeeCountPrice = PriceOf(
        ++countIndex, Preferences::Cost(&Preferences::upgrade_time_seconds_hiring), timeToUpdateCountFactor);
    AnnounceUpgrade();
    Shrink(timeToUpdateCountFactor);
    HireWorker();
    EventManagerScript::MoneyUpdateCalled();
}

void GameManagerNew::UpdateEmployeeEarningWithAd() {
    // The price stays, but the level raised here counts in the next paid price, since `PriceOf`
    // multiplies by the level.
    currentEarningAmount = currentEarningAmount + Money(kAdditionAmountOnUpgrade);
    ++earningIndex;
    AnnounceUpgrade();
}

void GameManagerNew::UpdateEmployeeSpeedWithAd() {
    if (!CanUpgradeSpeed())
        return;
    QuickenWorkers();
    ++speedIndex;
    EventManagerScript::SpeedUpgraded();
    AnnounceUpgrade();
}

void GameManagerNew::UpdateEmployeeCountWithAd() {
    if (!CanHire())
        return;
    ++countIndex;
    HireWorker();
    AnnounceUpgrade();
}

void GameManagerNew::UpdateEmployeeCountWithFillBar() {
    // The cap is on workers. Machines keep coming, or a player who hired early would never see them all.
    if (CanHire() && DeliverySystemNew::Instance)
        DeliverySystemNew::Instance->UpdateCapacityTextTrain();
    HireMachineIfDue();
}

Money GameManagerNew::GetUpgradesAverage() const {
    // The sum is taken on plain amounts, so prices with different prefixes mix freely: 500, 1.5K
    // and 4K average 2K.
    return Money::Division(currentEmployeeCountPrice + currentSpeedUpgradePrice + currentEarningUpgradePrice,
                           3);
}

void GameManagerNew::SetUpUpgrades() {
    // The two cap flags follow from the worker count and the speed, so they are worked out afresh
    // here.
    isEmployeeCountMax = _totalEmployeesUnlocked >= kMaxHireCount;
    isSpeedMax = employeeSpeed >= kEmployeeMaxSpeed;
    // The upgrade times set the prices.
    upgradeTimeArray = ReadList(&Preferences::upgrade_time_hire_string, ParseCostList);
    upgradeTimeSpeedArray = ReadList(&Preferences::upgrade_time_speed_string, ParseCostList);
    upgradeTimeProfitArray = ReadList(&Preferences::upgrade_time_profit_string, ParseCostList);
    RecountMachines();
    // Needs the three lists read above. Run earlier, it would store the fallback times.
    StoreUpgradeTimes();
}

// Each list is indexed by its own level. A list that `ReadList` rejected is empty, which leaves
// 120 seconds for hiring and 60 for the other two.
void GameManagerNew::StoreUpgradeTimes() const {
    Preferences& tuning = Preferences::Instance();
    tuning.SetUpgradeTimeSecondsHiring(ClampedEntry(upgradeTimeArray, countIndex, kFallbackHireSeconds));
    tuning.SetUpgradeTimeSecondsSpeed(ClampedEntry(upgradeTimeSpeedArray, speedIndex, kFallbackSeconds));
    tuning.SetUpgradeTimeSecondsProfit(ClampedEntry(upgradeTimeProfitArray, earningIndex, kFallbackSeconds));
}

void GameManagerNew::AnnounceUpgrade() const {
    // Stored before the event is raised, so that a listener finds the times of the new levels.
    StoreUpgradeTimes();
    RecountMachines();
    EventManagerScript::UpgradePressed();
}

void GameManagerNew::UpdateSatisfiedSpeed() {
    // Level 5 gives 2 + 0.1 × 5 = 2.5, and from level 30 on the result stays at 5.
    satisfiedSpeed = std::min(kMaxSatisfiedSpeed, kStartSatisfiedSpeed + kEmployeeSpeedUpgradeValue *
                                                                             static_cast<float>(speedIndex));
}

// The price is (earning + earning / divider) × level × seconds / factor. With an earning of 500, a
// divider of 10, level 2, 60 seconds and a factor of 11.4, that is 550 × 2 × 5.26, or about 5.8K.
// `timeFactor` must not be 0.
Money GameManagerNew::PriceOf(int level, int upgradeSeconds, float timeFactor) const {
    const Money machineShare =
        Money::Division(currentEarningAmount, Preferences::Divider(&Preferences::machine_earning_divider));
    const float multiplyFactor = static_cast<float>(upgradeSeconds) / timeFactor;
    return Money::Multiply(Money::Multiply(currentEarningAmount + machineShare, level), multiplyFactor);
}

bool GameManagerNew::CanUpgradeSpeed() {
    isSpeedMax = employeeSpeed >= kEmployeeMaxSpeed;
    return !isSpeedMax;
}

void GameManagerNew::QuickenWorkers() {
    // From the initial speed of 2 it takes about 40 of these steps to reach the cap of 6.
    employeeSpeed += kEmployeeSpeedUpgradeValue;
    isSpeedMax = employeeSpeed >= kEmployeeMaxSpeed;
}

bool GameManagerNew::CanHire() {
    isEmployeeCountMax = _totalEmployeesUnlocked >= kMaxHireCount;
    return !isEmployeeCountMax;
}

void GameManagerNew::HireWorker() {
    // Counts the worker first and then tests, so the hire that makes 50 sets the flag at once.
    isEmployeeCountMax = ++_totalEmployeesUnlocked >= kMaxHireCount;
    HireMachineIfDue();
}

} // namespace tarnvale
