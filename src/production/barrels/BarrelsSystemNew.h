#pragma once

#include "engine/scene/Pool.h"
#include "production/barrels/BarrelObjectNew.h"
#include "production/barrels/CurveTarget.h"

namespace tarnvale {

class DrillBarel;

struct BarrelsSystemWiring {
    Template<BarrelObjectNew> normalBarrel;
    Template<BarrelObjectNew> superBarrel;
    Template<DrillBarel> landMachineBarrel;
    Template<DrillBarel> desertMachineBarrel;
    Template<DrillBarel> waterMachineBarrel;
    /// Seconds between a station's calls, and for its fill bar to move.
    float vehicleCallTime;
    float vehicleFillTime;
    MaterialPtr pipeTransparentMaterial = {};
    int poolAmount = 10;
    /// Both kinds of barrel draw on these. A barrel whose aim point is taken over flies astray.
    int curvePoolAmount = 20;
    /// Seconds between two barrels of a loading run, and that a picker stays after it.
    float barrelsMoveDelay = 0.05f;
    float vehiclePickDuration = 1;
    float barrelsMoveStartSpeed = 10;
    float speedIncrement = 0.1f;
    float superSpeedMultiplier = 1;
    float saleSpeedIncrement = 0.1f;
};

/// Flies every barrel that moves between two places, and holds the speeds and delays of all who handle them.
class BarrelsSystemNew : public Wired<BarrelsSystemWiring> {
public:
    using Wired::Wired;

    static inline Ref<BarrelsSystemNew> Instance;

    /// Each launch flies a barrel from `st` to `target`, aiming first at `curveDefaultPosition`.
    void PoolBarrelParticle(const Object& st, Object& target, const Object& curveDefaultPosition,
                            StorageNew& machineStorage, int indexPlaced, BarrelDrop drop,
                            MachineType machineType, bool isShowEarning);
    void PoolBarrelParticleExport(const Object& st, Object& target, const Object& curveDefaultPosition,
                                  StorageNew& exportPoint, int indexPlaced);
    void PoolBarrelParticleRefinery(const Object& st, Object& target, const Object& curveDefaultPosition);
    void PoolSuperBarrelParticleRefinery(const Object& st, Object& target,
                                         const Object& curveDefaultPosition);

    /// Every machine brings its own share of super barrels.
    void SpawnSuperBarrels();
    CurveTarget& GetCurve() { return curveList.Take(); }
    /// Barrels in the air that no storage counts, nor the refinery yet.
    int BarrelsBoundForRefinery() const;

    /// These follow the boost.
    float BarrelsMoveSpeed() const;
    float BarrelsMoveSpeedSuper() const;
    float BarrelsMoveDelay() const;
    float VehicleCallTime() const;
    float VehicleFillTime() const;
    float SaleVehicleSpeed() const;

    void SetSpeed();
    void SetGolden(const MaterialPtr& m, bool flag);
    /// For the start and the end of the golden booster.
    void ActivateGolden();
    void DisableGolden();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

private:
    void Launch(Pool<BarrelObjectNew>& pool, const BarrelFlight& flight, const Object& st,
                const Object& curveDefaultPosition);
    void PaintBarrels(const MaterialPtr& material, bool superToo);

    Pool<BarrelObjectNew> listOfMoveAbleBarrels;
    Pool<BarrelObjectNew> listOfMoveAbleSuperBarrels;
    Pool<CurveTarget> curveList;
    float barrelsMoveSpeed = 10;
    float saleVehicleSpeed = 15;
    float _saleVehicleStartSpeed = 0;
};

} // namespace tarnvale
