/*
 * Runs a fuel station's cans, stock, customers and fill bar. Cans go round: GetPatrol sends one
 * out, and AddPatrol queues it for reuse and adds a unit to the stock, which GetOilForVehicle
 * draws from. Once the station is open, Update calls the next vehicle when one is due and then
 * updates each vehicle, called or not. The fill bar is a separate cycle: SetFillTarget resets it
 * for a customer, StartFill moves it on, and HideFillImage ends it after a delay.
 */
#include "production/stations/PatrolStation.h"

#include "core/economy/GameManagerNew.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Pops.h"
#include "engine/ui/Image.h"
#include "production/Pace.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/customers/NewVehicleScript.h"
#include "production/refinery/RefineryManager.h"

#include <algorithm>
#include <array>

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {
namespace {

/// How much of the road must be free for a vehicle to be called.
constexpr float kClearRoadLength = 25;
/// Where on their way a new station's first customers appear.
constexpr std::array kFirstCustomerPositions{0.25f, 0.1f};

constexpr float kPumpPulseScale = 1.1f;
constexpr float kPumpPulseSeconds = 0.15f;

constexpr float kEmptyFill = 0.05f;
constexpr float kAsGoodAsFull = 0.95f;
constexpr float kFillBarStaySeconds = 0.5f;

} // namespace

void PatrolStation::Open() {
    isUnlocked = true;
    Owner().SetActive(true);
}

void PatrolStation::HidesAreas() {
    SetAllActive(areaToHide, false);
}

void PatrolStation::GetPatrol() {
    // A can is made only when none waits, so there are never more cans than were once on the belt
    // together. A new one passes through the queue too, which leaves one way out for both cases.
    if (_patrolStorage.empty())
        _patrolStorage.push_back(MakeCan());
    _patrolStorage.front()->Owner().SetActive(true);
    _patrolStorage.pop_front();
}

void PatrolStation::AddPatrol(PatrolCane& target) {
    _patrolStorage.push_back(target);
    ++currentStorage;
    // The last pulse is ended first, so that two tweens do not work on the pump at once when cans
    // arrive close together.
    Tween::KillAll(*pumpStation);
    Swell(*pumpStation, kPumpPulseScale, kPumpPulseSeconds, kPumpPulseSeconds);
}

bool PatrolStation::GetOilForVehicle() {
    if (currentStorage <= 0)
        return false;
    // Stock and sales change together; a refused request changes neither.
    --currentStorage;
    ++unitsSold;
    return true;
}

void PatrolStation::UpdateStorageOilCane(float speed) {
    // Waiting cans are set too, so they already have this speed when they go out again.
    for (const auto& can : _availableCanes)
        can->controller->speed = speed;
}

void PatrolStation::UpdateMaterial(const MaterialPtr& m, bool value) {
    for (const auto& can : _availableCanes)
        can->UpdateMaterial(m, value);
}

bool PatrolStation::GetVehicle() {
    // This also keeps the remainder below from dividing by zero.
    if (vehiclesList.empty())
        return false;
    NewVehicleScript& vehicle = *vehiclesList[_callIndex];
    // The turn moves on before the vehicle is checked, so one that is still out does not hold up
    // the others. With three vehicles the index runs 0, 1, 2, 0.
    _callIndex = (_callIndex + 1) % vehiclesList.size();
    if (vehicle.isVehicleIsMoving)
        return false;
    vehicle.PoolMe();
    return true;
}

void PatrolStation::SetVehiclesForTutorial() {
    // A station with a single vehicle uses only the first position, 0.25.
    for (std::size_t i = 0; i < std::min(kFirstCustomerPositions.size(), vehiclesList.size()); ++i)
        vehiclesList[i]->PoolMe(kFirstCustomerPositions[i]);
}

std::optional<float> PatrolStation::DistanceToTraffic(const Object& eye, float reach) const {
    // Nobody else uses this lane, so the rest of the site's traffic need not be searched.
    const Ray ray{eye.Position(), eye.Forward()};
    std::optional<float> nearest;
    for (const auto& vehicle : vehiclesList) {
        const Collider& collider = *vehicle->_vehicleCollider;
        if (!collider.IsRunning() || !(collider.layers & RefineryManager::Instance->trafficDetectMask))
            continue;
        // Each hit shortens the search: after one at 12, the next vehicle is tested only up to 12.
        // An empty optional compares as less than any number, so a miss fails this test just as a
        // distance of zero does.
        if (const auto distance = collider.Intersect(ray, nearest.value_or(reach)); distance > 0.f)
            nearest = distance;
    }
    return nearest;
}

void PatrolStation::SetFillTarget(int fillAmount) {
    // The bar is this customer's now, however soon after the last one it has come.
    fillHiding.Cancel();
    HideFill();
    // At least 1, because StartFill divides by it.
    _fillAmount = std::max(fillAmount, 1);
    fillImage->fillAmount = kEmptyFill;
    ShowFillBar(true);
}

void PatrolStation::StartFill(int value) {
    ShowFillBar(true);
    // With a target of 4, a value of 3 fills the bar to 0.75, and a value of 5 is held at 1.
    const float fill = std::min(static_cast<float>(value) / static_cast<float>(_fillAmount), 1.f);
    Tween::KillAll(*fillImage);
    Tween::Fill(*fillImage, fill, BarrelsSystemNew::Instance->VehicleFillTime())
        .With(Ease::Linear)
        .OnComplete([this, fill] {
            // Only a step that ends above 0.95 marks the customer as filled, so 3 of 4 does not
            // and 4 of 4 does. The margin spares an exact comparison of floats.
            if (fill > kAsGoodAsFull) {
                isFilled = true;
                fillImage->fillAmount = 1;
            }
        });
}

void PatrolStation::HideFillImage() {
    fillHiding.Cancel();
    fillHiding = After(Hastened(kFillBarStaySeconds), [this] { HideFill(); });
}

void PatrolStation::HideFill() {
    Tween::KillAll(*fillImage);
    fillImage->fillAmount = 0;
    isFilled = false;
    ShowFillBar(false);
}

void PatrolStation::OnEnable() {
    if (conveyorBelt)
        conveyorBelt->SetActive(true);
    HidesAreas();
    for (const auto& vehicle : vehiclesList)
        vehicle->patrolStation = this;
    ShowFillBar(false);
}

void PatrolStation::Update() {
    if (!isUnlocked)
        return;
    // The time is noted only when a vehicle has gone out. After a failed turn the next vehicle is
    // tried on the next update, without another full wait.
    if (IsCallDue() && GetVehicle())
        _lastCallTime = Time::Now();
    for (const auto& vehicle : vehiclesList)
        vehicle->CustomUpdate();
}

PatrolCane& PatrolStation::MakeCan() {
    PatrolCane& can = InstantiateOff(Owner(), patrolCan, "can");
    can.controller->path = splinePath;
    can.patrolStation = this;
    // UpdateMaterial reaches only cans that exist, so one made during golden time must get the
    // material here.
    if (GameManagerNew::Instance->IsGoldenActive)
        can.UpdateMaterial(RefineryManager::Instance->goldenMaterial, true);
    _availableCanes.push_back(can);
    return can;
}

// For an empty list all_of is true, so a station without vehicles is never due.
bool PatrolStation::IsCallDue() const {
    // The ray is the dear part, so it comes last.
    return Time::Now() - _lastCallTime > BarrelsSystemNew::Instance->VehicleCallTime() &&
           !std::ranges::all_of(vehiclesList,
                                [](const auto& vehicle) { return vehicle->isVehicleIsMoving; }) &&
           !DistanceToTraffic(*rayOrigin, kClearRoadLength);
}

void PatrolStation::ShowFillBar(bool shown) {
    fillImage->Owner().Parent()->SetActive(shown);
}

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
