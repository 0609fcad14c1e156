#pragma once

#include "engine/graphics/Material.h"
#include "engine/path/Path.h"
#include "engine/scene/Object.h"
#include "production/refinery/FuelSorter.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tarnvale {

class Image;

inline namespace VirUzurUzovaro {
inline namespace RefineryArea {

class NewVehicleScript;
class PatrolCane;

struct PatrolStationWiring {
    PatrolLocation patrolLocation;
    /// Its cans, and their way from the refinery to the pump.
    Template<PatrolCane> patrolCan;
    PathPtr splinePath;
    Ref<Object> pumpStation;
    std::vector<Ref<NewVehicleScript>> vehiclesList;
    /// At the start of the road, looking along it. No vehicle is called while another is just ahead.
    Ref<Object> rayOrigin;
    /// Its parent is the whole bar, which is shown only while a vehicle fills up.
    Ref<Image> fillImage;
    Ref<Object> conveyorBelt = {};
    /// What goes when the station opens, such as its price sign.
    std::vector<Ref<Object>> areaToHide = {};
    /// How far ahead its vehicles look for traffic.
    float saleRayDistance = 20;
};

/// A fuel station: it collects cans at its pump and calls its customers one after another. Its object is off
/// until it opens.
class PatrolStation : public Wired<PatrolStationWiring> {
public:
    using Wired::Wired;

    /// Its place among the open stations of its location.
    int id = 0;
    bool isUnlocked = false;
    /// Fuel units at the pump.
    int currentStorage = 0;
    float profitPercentage = 1;
    bool isFilled = false;

    /// Register it with the refinery first.
    void Open();
    void HidesAreas();

    /// Sends one can along the belt.
    void GetPatrol();
    /// A can has arrived.
    void AddPatrol(PatrolCane& target);
    /// Takes one unit from the pump, if it has any.
    bool GetOilForVehicle();
    void UpdateStorageOilCane(float speed);
    void UpdateMaterial(const MaterialPtr& m, bool value);
    int CansOnBelt() const { return static_cast<int>(_availableCanes.size() - _patrolStorage.size()); }
    std::int64_t UnitsSold() const { return unitsSold; }

    /// Calls the vehicle whose turn it is, unless that one is out already. Either way the turn moves on.
    bool GetVehicle();
    /// Puts two customers on the road at once, so that a new station is not empty.
    void SetVehiclesForTutorial();
    /// How far it is to the next vehicle straight ahead of `eye`, not counting one that `eye` is in.
    std::optional<float> DistanceToTraffic(const Object& eye, float reach) const;

    void SetFillTarget(int fillAmount);
    void StartFill(int value);
    /// Hides the bar in a moment.
    void HideFillImage();
    void HideFill();

    void OnEnable() override;
    void Update() override;

private:
    PatrolCane& MakeCan();
    bool IsCallDue() const;
    void ShowFillBar(bool shown);

    /// Cans that have arrived and wait to be used again, oldest first; and all cans.
    std::deque<Ref<PatrolCane>> _patrolStorage;
    std::vector<Ref<PatrolCane>> _availableCanes;
    std::size_t _callIndex = 0;
    double _lastCallTime = 0;
    int _fillAmount = 1;
    Timer fillHiding;
    std::int64_t unitsSold = 0;
};

} // namespace RefineryArea
} // namespace VirUzurUzovaro
} // namespace tarnvale
