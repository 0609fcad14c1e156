#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace tarnvale {

class Animator;
class PathFollower;
class SimpleStorage;
class VehicleSpriteChangerScript;

inline namespace VirUzurUzovaro {
inline namespace RefineryArea {

class PatrolStation;

/// The parameters that vehicles set on their animators, and the states of the rocket's launch station.
namespace VehicleAnimation {
inline constexpr const char* kDumper = "Dumper";
inline constexpr const char* kRikshawEnd = "RikshawEnd";
inline constexpr const char* kTank = "Tank";
inline constexpr const char* kTankEnd = "TankEnd1";
inline constexpr const char* kRocketStationOpen = "NewRocketStation";
inline constexpr const char* kRocketStationClose = "NewRocketStationClose";
} // namespace VehicleAnimation

struct NewVehicleWiring {
    enum class Vehicles { Dumper, SportsCar, Ship, Plane, Truck, Tank, Bike, Rikshwa, None, NewRocket };

    Vehicles vehicles;
    Ref<PathFollower> splineController;
    /// Where on its path it stops for fuel.
    float fuelStopPoint;
    /// Within its own collider, looking ahead.
    Ref<Object> rayOrigin;
    Ref<Object> cashGivePosition;
    /// On the traffic layer. It is on until the vehicle leaves the pump, so that the queue waits behind it.
    Ref<Collider> _vehicleCollider;
    Ref<Animator> vehicleAnimator = {};
    Ref<Animator> rocketStation = {};
    Ref<SimpleStorage> simpleStorage = {};
    Ref<VehicleSpriteChangerScript> vehicleSprite = {};
};

/// A customer: it drives up behind the traffic, takes its fuel, pays and drives off. Its object is off until
/// it is called. It marks its fuel stop on its follower, and listens for the end of its path, itself.
class NewVehicleScript : public Wired<NewVehicleWiring> {
public:
    using Wired::Wired;

    /// The station sets this as it opens.
    Ref<PatrolStation> patrolStation;
    /// It is out on a visit.
    bool isVehicleIsMoving = false;
    /// Visits that have ended at the pump with a full tank.
    std::int64_t Visits() const { return visits; }

    /// Begins a visit, at the start of its path or further along the way in.
    void PoolMe(float pathPosition = 0);
    /// One frame of the visit, run by the station.
    void CustomUpdate();

    void StartVehicle();
    void PauseVehicle();
    void OnFuelPointReached();
    void ChangeVehicleAnimationAfterFuel();
    void AddSimpleStorageBarrels();
    void GoAfterFilling();
    /// Ends the visit.
    void ChangeVehicleAnimationAtEnd();
    void DisableMe() { isVehicleIsMoving = false; }

    void OnCreate() override;

private:
    enum class Stage { Idle, DrivingIn, Filling, DrivingOff };

    void DriveIn();
    void WatchTraffic();
    void Fill();
    int FillTarget() const;
    void SetParameter(const char* name, bool value);
    void SetTankParameters(bool isRolling);

    Stage stage = Stage::Idle;
    int _pickedBarrels = 0;
    std::int64_t visits = 0;
    /// A rickshaw has filled up before, and the draw of this visit.
    bool _rikshaw = false;
    int _randomRickshaw = 1;
    bool _rocketStationOpen = false;
};

} // namespace RefineryArea
} // namespace VirUzurUzovaro
} // namespace tarnvale
