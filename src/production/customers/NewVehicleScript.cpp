#include "production/customers/NewVehicleScript.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/customers/VehicleSpriteChangerScript.h"
#include "production/stations/PatrolStation.h"
#include "production/storages/SimpleStorage.h"
#include "screen/payouts/ParticleManager.h"

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {
namespace {

using Mood = VehicleSpriteChangerScript::CurrentState;
using enum NewVehicleWiring::Vehicles;

constexpr float kLeavingSpeedFactor = 2;
/// It closes up a little more than it must, so that it finds the way blocked and stops.
constexpr float kCloseUpMargin = 0.01f;
constexpr float kShowBarrelsDelay = 0.1f;
/// The stretch of its path on which a rocket opens its launch station.
constexpr float kRocketStationFrom = 0.25f;
constexpr float kRocketStationUntil = 0.56f;

void ShowMood(const Ref<VehicleSpriteChangerScript>& bubble, Mood mood) {
    if (!bubble)
        return;
    bubble->SetSelf(true);
    bubble->ChangeSprite(mood);
}

} // namespace

void NewVehicleScript::PoolMe(float pathPosition) {
    splineController->SetPosition(std::min(pathPosition, fuelStopPoint));
    Owner().SetActive(true);
    isVehicleIsMoving = true;
    stage = Stage::DrivingIn;
    ShowMood(vehicleSprite, Mood::LowFuel);
    _randomRickshaw = Random::Game().Int(1, 2);
    _vehicleCollider->SetEnabled(true);
    if (vehicles == Tank)
        SetTankParameters(true);
}

void NewVehicleScript::CustomUpdate() {
    if (stage == Stage::DrivingIn)
        DriveIn();
    if (stage == Stage::Filling)
        Fill();
    // After the filling, so that it never sets off at a speed from before a boost and is run into.
    if (stage == Stage::DrivingOff)
        splineController->speed = kLeavingSpeedFactor * BarrelsSystemNew::Instance->SaleVehicleSpeed();
}

void NewVehicleScript::StartVehicle() {
    if (_rikshaw && _randomRickshaw == 1)
        SetParameter(VehicleAnimation::kRikshawEnd, true);
    splineController->Resume();
}

void NewVehicleScript::PauseVehicle() {
    splineController->Pause();
}

void NewVehicleScript::OnFuelPointReached() {
    PauseVehicle();
    ChangeVehicleAnimationAfterFuel();
    _pickedBarrels = 0;
    stage = Stage::Filling;
    patrolStation->SetFillTarget(FillTarget());
    After(kShowBarrelsDelay, [this] { AddSimpleStorageBarrels(); });
    if (vehicleSprite)
        vehicleSprite->SetSelf(false);
}

void NewVehicleScript::ChangeVehicleAnimationAfterFuel() {
    switch (vehicles) {
    case Rikshwa:
        _rikshaw = true;
        [[fallthrough]];
    case Dumper:
    case SportsCar:
    case Ship:
    case Truck:
        return SetParameter(VehicleAnimation::kDumper, false);
    case Tank:
        return SetTankParameters(true);
    default:
        return;
    }
}

void NewVehicleScript::AddSimpleStorageBarrels() {
    // Under a strong boost the visit may be over already.
    if (simpleStorage && (stage == Stage::Filling || stage == Stage::DrivingOff))
        simpleStorage->AddBarrels(_pickedBarrels);
}

void NewVehicleScript::GoAfterFilling() {
    patrolStation->HideFillImage();
    _vehicleCollider->SetEnabled(false);
    stage = Stage::DrivingOff;
    ++visits;
    StartVehicle();
    // One that had to wait for its fuel has had no barrels to show until now.
    AddSimpleStorageBarrels();
    ShowMood(vehicleSprite, Mood::Happy);
    if (vehicles == NewRocket)
        rocketStation->Play(VehicleAnimation::kRocketStationClose);

    const Money fuelPrice = Money::Multiply(GameManagerNew::Instance->GetCurrentEarning(), _pickedBarrels);
    const Money amount = Money::Multiply(fuelPrice, patrolStation->profitPercentage);
    if (amount > Money())
        ParticleManager::Instance->ShowTextPopUp(*cashGivePosition, amount);
}

void NewVehicleScript::ChangeVehicleAnimationAtEnd() {
    if (vehicles == Tank)
        SetTankParameters(false);
    if (vehicles == Rikshwa)
        SetParameter(VehicleAnimation::kRikshawEnd, false);
    const bool staysInView = vehicles == Plane || vehicles == Bike || vehicles == NewRocket;
    if (!staysInView)
        Owner().SetActive(false);
    if (simpleStorage)
        simpleStorage->HideBarrels();
    stage = Stage::Idle;
    DisableMe();
}

void NewVehicleScript::OnCreate() {
    splineController->onEndReached.Add(*this, &NewVehicleScript::ChangeVehicleAnimationAtEnd);
}

void NewVehicleScript::DriveIn() {
    WatchTraffic();

    const float position = splineController->Position();
    if (vehicles == NewRocket && !_rocketStationOpen && position >= kRocketStationFrom &&
        position < kRocketStationUntil) {
        rocketStation->Play(VehicleAnimation::kRocketStationOpen);
        _rocketStationOpen = true;
    }
    if (position >= fuelStopPoint)
        OnFuelPointReached();
    splineController->speed = BarrelsSystemNew::Instance->SaleVehicleSpeed();
}

void NewVehicleScript::WatchTraffic() {
    // Under a boost one frame's travel can be longer than the gap that it keeps, so it looks that much
    // further and marks the place where it will have closed up.
    const float gap = patrolStation->saleRayDistance;
    const float stride = BarrelsSystemNew::Instance->SaleVehicleSpeed() * Time::Delta();
    const std::optional<float> traffic = patrolStation->DistanceToTraffic(*rayOrigin, gap + stride);
    if (traffic && *traffic <= gap)
        return PauseVehicle();

    float halt = fuelStopPoint;
    if (traffic) {
        const float room = *traffic - gap + kCloseUpMargin;
        halt = std::min(halt, splineController->Position() + room / splineController->path->Length());
    }
    splineController->marks = {halt};
    StartVehicle();
}

void NewVehicleScript::Fill() {
    // Taken afresh for every unit, so a customer settles for less as the pump runs low.
    const int target = FillTarget();
    if (!patrolStation->GetOilForVehicle())
        return;
    patrolStation->StartFill(++_pickedBarrels);
    if (_pickedBarrels >= target)
        GoAfterFilling();
}

int NewVehicleScript::FillTarget() const {
    const Preferences& tuning = Preferences::Instance();
    return patrolStation->currentStorage < tuning.max_barrels_pick ? tuning.min_barrels_pick
                                                                   : tuning.max_barrels_pick;
}

void NewVehicleScript::SetParameter(const char* name, bool value) {
    if (vehicleAnimator)
        vehicleAnimator->SetBool(name, value);
}

void NewVehicleScript::SetTankParameters(bool isRolling) {
    SetParameter(VehicleAnimation::kTank, isRolling);
    SetParameter(VehicleAnimation::kTankEnd, false);
}

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
