/*
 * Holds the refinery's stock and turns it into a flow of cans. When the release clock in Update
 * runs out, one unit leaves the stock and a pooled can sets off along the storage path; at its end
 * it calls GetFuelCanFromSorter, which serves the next station. OnCreate restores the stock and
 * the speed, while OnStart fills the pool, reads the tuning and, a moment later, prices the listed
 * stations. Speed upgrades and the golden booster arrive as events.
 */
#include "production/refinery/RefineryManager.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/state/Stored.h"
#include "core/state/TutorialStep.h"
#include "core/tuning/NumberList.h"
#include "core/tuning/Preferences.h"
#include "engine/path/PathFollower.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "production/stations/PatrolStation.h"
#include "production/stations/PsUnLocker.h"
#include "screen/camera/CameraController.h"
#include "screen/tutorial/GameTutorialLatest.h"

#include <algorithm>
#include <limits>

namespace tarnvale::inline Managers {
namespace {

constexpr int kStorageCans = 60;
constexpr float kStartCanSpeed = 3;
constexpr float kIncreaseInSpeed = 0.3f;
constexpr float kPatrolCaneMaxSpeed = 21;

/// Release intervals, on a clock that runs at `kReleaseSpeed`.
constexpr float kStReleaseTime = 2;
constexpr float kMinimumReleaseTime = 0.1f;
constexpr float kTapReqDelayTime = 0.1f;
constexpr float kReleaseSpeed = 1.5f;

/// What the tuning's price lists count in.
const Money kProcessBuyUnitMoney(1, MoneyPrefix::K);
constexpr double kFirstStationPrice = 50;
constexpr float kListedStationsDelay = 1;

// Renaming the object would leave the saved stock behind under the old key.
StoredInt StoredStock(const Object& refinery) {
    return StoredInt("storageCount" + refinery.name);
}

StoredFloat StoredCanSpeed(const Object& refinery) {
    return StoredFloat("patrolCaneMoveSpeed" + refinery.name, kStartCanSpeed);
}

std::vector<Money> PriceTable(std::string Preferences::*list) {
    std::vector<Money> prices;
    // Each entry counts units of 1 K, so an entry of 5 becomes a price of 5 K.
    for (const int units : TuningCosts(list))
        prices.push_back(Money::Multiply(kProcessBuyUnitMoney, units));
    return prices;
}

void Price(const std::vector<Ref<PsUnLocker>>& unlockers, const std::vector<Money>& prices) {
    for (int id = 0; const auto& unlocker : unlockers) {
        // The position in the list serves as the id. With three prices, a fifth station costs the
        // same as the third.
        unlocker->SetUnlockAmount(ClampedEntry(prices, id++));
        unlocker->isAllowToCheckTutorial = true;
    }
}

bool HasLevelledUp() {
    return GameManagerNew::Instance->currentLevel >= 1;
}

} // namespace

void RefineryManager::UpdateStorageInstant(int amount) {
    // The sum is formed as a double because a large stock plus a large amount could overflow an
    // int. The clamp also stops at zero: with 3 in stock, an amount of -5 leaves 0.
    storageCount = std::clamp(SaturateToInt(static_cast<double>(storageCount) + amount), 0, kLargestCount);
    storageCountText->text = std::to_string(storageCount);
}

int RefineryManager::CansOnStoragePath() const {
    return static_cast<int>(
        std::ranges::count_if(_crudeOilList, [](const auto& can) { return can->Owner().IsOn(); }));
}

Money RefineryManager::GetLandBuyProcessAmount(int id) const {
    return ClampedEntry(landProcessBuyAmount, id);
}

Money RefineryManager::GetAirBuyProcessAmount(int id) const {
    return ClampedEntry(airProcessBuyAmount, id);
}

Money RefineryManager::GetWaterBuyProcessAmount(int id) const {
    return ClampedEntry(waterProcessBuyAmount, id);
}

void RefineryManager::SetAbTestData() {
    landProcessBuyAmount = PriceTable(&Preferences::process_buy_amount);
    airProcessBuyAmount = PriceTable(&Preferences::process_buy_amount_air);
    waterProcessBuyAmount = PriceTable(&Preferences::process_buy_amount_water);
    upgradeReleaseTime = Preferences::Instance().train_upgrade_time;
    SetReleaseTime();
}

void RefineryManager::SetReleaseTime() {
    // With 0.05 per level and a speedIndex of 10, the interval is 2 - 0.5 = 1.5, which the faster
    // clock passes in one second. At level 38 it reaches the floor of 0.1.
    const float saved = upgradeReleaseTime * static_cast<float>(GameManagerNew::Instance->speedIndex);
    currentReleaseTime = std::max(kMinimumReleaseTime, kStReleaseTime - saved);
}

void RefineryManager::UpdateStationsPrice() {
    Price(psUnLockers, landProcessBuyAmount);
    Price(psUnLockersAir, airProcessBuyAmount);
    Price(psUnLockersWater, waterProcessBuyAmount);
}

void RefineryManager::ShowFirstPatrolStation() {
    GameManagerNew::Instance->cameraController->HopTo(*firstPsUnLocker->cameraFocus, [this] {
        OfferFirstStation();
        ShowDesertAndSeaSigns();
    });
}

void RefineryManager::UpdatePatrolStation() {
    // The cap is checked before the step, so the last step may end slightly above it. The next
    // upgrade, or GetData at the next launch, brings the speed back to 21.
    patrolCaneMoveSpeed = patrolCaneMoveSpeed < kPatrolCaneMaxSpeed ? patrolCaneMoveSpeed + kIncreaseInSpeed
                                                                    : kPatrolCaneMaxSpeed;
    // The interval follows from speedIndex, so the new level must be in place before the upgrade
    // event is sent.
    SetReleaseTime();
}

void RefineryManager::UpdateMaterial(const MaterialPtr& m, bool on) {
    const MaterialPtr& material = on ? m : defaultMaterial;
    for (const auto& station : sorter.Stations())
        station->UpdateMaterial(material, on);
    // Idle cans are repainted too, because a can does not choose its material again when it sets
    // off.
    for (const auto& can : _crudeOilList)
        can->UpdateMaterial(material, on);
}

void RefineryManager::SaveData() {
    StoredStock(Owner()).Set(storageCount);
    StoredCanSpeed(Owner()).Set(patrolCaneMoveSpeed);
}

void RefineryManager::GetData() {
    // UpdateStorageInstant adds to the stock, so it has to start from zero here; the same call
    // also writes the text.
    storageCount = 0;
    UpdateStorageInstant(StoredStock(Owner()).GetWithin(0, kLargestCount));
    // The upper bound is left open and the next line applies the cap, so a speed saved just above
    // it loads as exactly 21.
    const float speed = StoredCanSpeed(Owner()).GetWithin(kStartCanSpeed, std::numeric_limits<float>::max());
    patrolCaneMoveSpeed = std::min(speed, kPatrolCaneMaxSpeed);
}

void RefineryManager::OnCreate() {
    Instance = this;
    GetData();
}

void RefineryManager::OnEnable() {
    Listen(EventManagerScript::OnSpeedUpgrade, &RefineryManager::UpdatePatrolStation);
    Listen(EventManagerScript::OnGoldenBoosterActive, &RefineryManager::UpdateMaterial);
}

void RefineryManager::OnStart() {
    _crudeOilList.Grow(Owner(), storageCane, "can", kStorageCans);
    for (const auto& can : _crudeOilList)
        can->controller->path = storageSplineController;
    if (firstPsUnLocker)
        SetUpFirstStation();
    SetAbTestData();
    // The listed stations take their prices from the lists that SetAbTestData has just filled, so
    // this must stay behind it. The first station has a fixed price and does not depend on them.
    After(kListedStationsDelay, [this] { SetUpListedStations(); });
}

void RefineryManager::Update() {
    // A can that is still travelling cannot carry another unit, so the clock waits for it too.
    if (storageCount <= 0 || !sorter.HasStations() || _crudeOilList.Peek().Owner().IsOn())
        return;
    // The early return above stops the clock without resetting it, so a wait that was interrupted
    // goes on where it left off.
    _time -= Time::Delta() * kReleaseSpeed;
    if (_time > 0)
        return;
    // The clock is set anew, not added to, so a long frame still releases a single can.
    _time = GameManagerNew::Instance->IsTap ? kTapReqDelayTime : currentReleaseTime;
    UpdateStorageInstant(-1);
    _crudeOilList.Take().Owner().SetActive(true);
}

void RefineryManager::OnFocus(bool hasFocus) {
    // Saving as soon as the focus goes keeps the stock even if the game is then ended in the
    // background.
    if (!hasFocus)
        SaveData();
}

void RefineryManager::OnPause(bool isPaused) {
    if (isPaused)
        SaveData();
}

void RefineryManager::SetUpFirstStation() {
    // The older tutorial ends at the first level-up, on a step that the guided one is still in the middle of.
    const bool isTutorialOver = TutorialStep::Current() > TutorialStep::kFirstStation ||
                                (!GameTutorialLatest::Instance && HasLevelledUp());
    // A station that was already bought is offered again even in the middle of the tutorial.
    // Otherwise it stays off, with its price set, until something like ShowFirstPatrolStation
    // offers it.
    if (isTutorialOver || firstPsUnLocker->IsUnlocked()) {
        OfferFirstStation();
    } else {
        firstPsUnLocker->Owner().SetActive(false);
        firstPsUnLocker->SetOnlyPrice(Money(kFirstStationPrice));
    }
}

void RefineryManager::OfferFirstStation() {
    firstPsUnLocker->Reveal();
    firstPsUnLocker->SetUnlockAmount(Money(kFirstStationPrice));
}

void RefineryManager::SetUpListedStations() {
    // Pricing opens the stations bought earlier, so it comes before the loop over the sorter's
    // stations.
    UpdateStationsPrice();
    for (const auto& station : sorter.Stations())
        station->HidesAreas();
    if (HasLevelledUp())
        ShowDesertAndSeaSigns();
}

void RefineryManager::ShowDesertAndSeaSigns() {
    // Only the first station of each list gets a sign, and a terrain without listed stations is
    // passed over.
    for (const auto* unlockers : {&psUnLockersAir, &psUnLockersWater})
        if (!unlockers->empty())
            unlockers->front()->ShowSign();
}

} // namespace tarnvale::inline Managers
