#include "scenes/customers/VehicleLook.h"

#include "engine/animation/Animator.h"
#include "engine/path/PathFollower.h"
#include "engine/scene/Object.h"
#include "production/customers/NewVehicleScript.h"

namespace tarnvale {
namespace {

void Show(const Ref<Object>& part, bool shown) {
    if (part && part->IsOn() != shown)
        part->SetActive(shown);
}

} // namespace

void VehicleLook::OnEnable() {
    // Every visit begins with an empty tank; the customer clears this at the pump.
    if (Animator* animator = body->Get<Animator>())
        animator->SetBool(VehicleAnimation::kDumper, true);
}

void VehicleLook::LateUpdate() {
    const float position = follower->Position();
    Show(body, position < 1);
    Show(moodCanvas, position > inOpenFrom && position < 1 - inOpenFrom);
    Show(wake, follower->IsPlaying());
    Show(exhaust, position > fuelStop);
}

} // namespace tarnvale
