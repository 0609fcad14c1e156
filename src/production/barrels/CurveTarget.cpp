/*
 * Glides towards a slot at the boosted speed of normal barrels and switches itself off once near.
 * It keeps its position then, so a barrel still behind it can reach it.
 */
#include "production/barrels/CurveTarget.h"

#include "engine/time/Time.h"
#include "production/barrels/BarrelsSystemNew.h"

namespace tarnvale {

void CurveTarget::OnPool(Object& target) {
    _target = target;
    Owner().SetActive(true);
}

void CurveTarget::Update() {
    const Vec3 slot = _target->Position();
    const float step = BarrelsSystemNew::Instance->BarrelsMoveSpeed() * Time::Delta();
    const Vec3 position = MoveTowards(Owner().Position(), slot, step);
    Owner().SetPosition(position);
    if (glm::distance(position, slot) < kArrivalDistance)
        Owner().SetActive(false);
}

} // namespace tarnvale
