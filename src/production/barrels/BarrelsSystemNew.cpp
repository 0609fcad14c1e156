/*
 * Runs barrel flights from two pools, normal and super, which share a third pool of aim points.
 * The launching methods pack a destination into a BarrelFlight and pass it to Launch; Update then
 * advances whatever is in the air. Speeds are stored without the boost and the getters apply it,
 * so a boost also reaches barrels in mid-flight. Creation fills the normal pool and the aim
 * points, but super barrels exist only after SpawnSuperBarrels, which has to precede the first
 * super launch.
 */
#include "production/barrels/BarrelsSystemNew.h"

#include "core/events/EventManagerScript.h"
#include "core/tuning/Preferences.h"
#include "engine/time/Time.h"
#include "production/Pace.h"
#include "production/refinery/RefineryManager.h"
#include "production/storages/StorageNew.h"
#include "progression/bonus/GoldenBooster.h"

#include <algorithm>

namespace tarnvale {
namespace {

constexpr int kSuperBarrelsPerMachine = 5;

bool HasSuperBonus() {
    return Preferences::Instance().bonus_super == 1;
}

void Fly(const Pool<BarrelObjectNew>& pool, float speed) {
    const float step = speed * Time::Delta();
    // Barrels at rest are skipped, since one that was never launched has no target and one that
    // has landed would land a second time.
    for (const auto& barrel : pool)
        if (barrel->IsFlying())
            barrel->CustomUpdate(step);
}

} // namespace

void BarrelsSystemNew::PoolBarrelParticle(const Object& st, Object& target,
                                          const Object& curveDefaultPosition, StorageNew& machineStorage,
                                          int indexPlaced, BarrelDrop drop, MachineType machineType,
                                          bool isShowEarning) {
    Launch(listOfMoveAbleBarrels, {drop, target, machineStorage, indexPlaced, machineType, isShowEarning}, st,
           curveDefaultPosition);
}

void BarrelsSystemNew::PoolBarrelParticleExport(const Object& st, Object& target,
                                                const Object& curveDefaultPosition, StorageNew& exportPoint,
                                                int indexPlaced) {
    // The machine type and the earning flag keep their defaults, so an export barrel fills its
    // slot without paying.
    Launch(listOfMoveAbleBarrels, {BarrelDrop::Export, target, exportPoint, indexPlaced}, st,
           curveDefaultPosition);
}

void BarrelsSystemNew::PoolBarrelParticleRefinery(const Object& st, Object& target,
                                                  const Object& curveDefaultPosition) {
    // No storage is given: the landing goes by the kind of flight, and the target only guides the
    // aim point.
    Launch(listOfMoveAbleBarrels, {BarrelDrop::Refinery, target}, st, curveDefaultPosition);
}

void BarrelsSystemNew::PoolSuperBarrelParticleRefinery(const Object& st, Object& target,
                                                       const Object& curveDefaultPosition) {
    Launch(listOfMoveAbleSuperBarrels, {BarrelDrop::SuperRefinery, target}, st, curveDefaultPosition);
}

void BarrelsSystemNew::SpawnSuperBarrels() {
    // Each call adds five, so three machines bring fifteen.
    listOfMoveAbleSuperBarrels.Grow(Owner(), superBarrel, "super barrel", kSuperBarrelsPerMachine);
}

int BarrelsSystemNew::BarrelsBoundForRefinery() const {
    // Both pools are searched because normal and super barrels alike fly to the refinery, and
    // neither kind is in its count before landing.
    const auto isBound = [](const auto& barrel) { return barrel->IsBoundForRefinery(); };
    return static_cast<int>(std::ranges::count_if(listOfMoveAbleBarrels, isBound) +
                            std::ranges::count_if(listOfMoveAbleSuperBarrels, isBound));
}

float BarrelsSystemNew::BarrelsMoveSpeed() const {
    return barrelsMoveSpeed * BoostFactor();
}

float BarrelsSystemNew::BarrelsMoveSpeedSuper() const {
    // BarrelsMoveSpeed already contains the boost, so it must not be applied again. A base of 10,
    // a boost of 2 and a multiplier of 1.5 give 30.
    return BarrelsMoveSpeed() * superSpeedMultiplier;
}

float BarrelsSystemNew::BarrelsMoveDelay() const {
    return Hastened(barrelsMoveDelay);
}

float BarrelsSystemNew::VehicleCallTime() const {
    return Hastened(vehicleCallTime);
}

float BarrelsSystemNew::VehicleFillTime() const {
    return Hastened(vehicleFillTime);
}

float BarrelsSystemNew::SaleVehicleSpeed() const {
    return saleVehicleSpeed * BoostFactor();
}

void BarrelsSystemNew::SetSpeed() {
    // Worked out from the start speed rather than added to the current one, so repeated events do
    // not pile up. At level 5, 10 + 0.1 × 5 gives 10.5 however often this runs.
    barrelsMoveSpeed = SpeedAtLevel(barrelsMoveStartSpeed, speedIncrement);
    saleVehicleSpeed = SpeedAtLevel(_saleVehicleStartSpeed, saleSpeedIncrement);
}

void BarrelsSystemNew::SetGolden(const MaterialPtr& m, bool flag) {
    // When the flag is false, `m` is ignored in favour of the refinery's default material; without
    // a refinery manager the barrels keep the look they have.
    if (flag)
        PaintBarrels(m, HasSuperBonus());
    else if (RefineryManager::Instance)
        PaintBarrels(RefineryManager::Instance->defaultMaterial, HasSuperBonus());
}

void BarrelsSystemNew::ActivateGolden() {
    PaintBarrels(GoldenBooster::Instance->goldenSoilMaterial, HasSuperBonus());
}

void BarrelsSystemNew::DisableGolden() {
    // Super barrels are repainted whatever the bonus says, so that none stays golden if the bonus
    // has changed since they were painted.
    PaintBarrels(GoldenBooster::Instance->normalMaterial, true);
}

void BarrelsSystemNew::OnCreate() {
    // The first one created keeps this place; a later one fills its own pools but does not replace
    // it.
    if (!Instance)
        Instance = this;
    const Template<CurveTarget> aimPoint = [](Object& fresh) -> CurveTarget& {
        return fresh.Add<CurveTarget>();
    };
    listOfMoveAbleBarrels.Grow(Owner(), normalBarrel, "barrel", poolAmount);
    // With the defaults, 10 normal barrels leave 10 aim points over, which matches the super
    // barrels of two machines.
    curveList.Grow(Owner(), aimPoint, "aim point", curvePoolAmount);
}

void BarrelsSystemNew::OnEnable() {
    Listen(EventManagerScript::OnGoldenBoosterActive, &BarrelsSystemNew::SetGolden);
    Listen(EventManagerScript::OnSpeedUpgrade, &BarrelsSystemNew::SetSpeed);
}

void BarrelsSystemNew::OnStart() {
    // This has to be read before SetSpeed, which would otherwise build the sale vehicles' speed on
    // a start of 0.
    _saleVehicleStartSpeed = Preferences::Instance().vehicle_start_speed;
    SetSpeed();
}

void BarrelsSystemNew::Update() {
    Fly(listOfMoveAbleBarrels, BarrelsMoveSpeed());
    Fly(listOfMoveAbleSuperBarrels, BarrelsMoveSpeedSuper());
}

void BarrelsSystemNew::Launch(Pool<BarrelObjectNew>& pool, const BarrelFlight& flight, const Object& st,
                              const Object& curveDefaultPosition) {
    CurveTarget& aimPoint = GetCurve();
    // The aim point is placed before it is activated, so that it glides from the curve position
    // and not from where its last flight ended.
    aimPoint.Owner().SetPosition(curveDefaultPosition.Position());
    aimPoint.OnPool(*flight.showBarrelTarget);
    // The barrel is given the aim point and not the slot, so its arrival is measured against the
    // aim point.
    pool.Take().OnPool(flight, st, aimPoint.Owner());
}

void BarrelsSystemNew::PaintBarrels(const MaterialPtr& material, bool superToo) {
    for (const auto& barrel : listOfMoveAbleBarrels)
        barrel->SetMaterial(material);
    if (superToo)
        for (const auto& barrel : listOfMoveAbleSuperBarrels)
            barrel->SetMaterial(material);
}

} // namespace tarnvale
