/*
 * Shows a station's price and turns taps on the sign into purchases. SetPrice reads the amount
 * through psUnLocker, so that must be set first.
 */
#include "production/stations/TapToUnlock.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "production/stations/PsUnLocker.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {
namespace {

constexpr float kBobHeight = 2;
constexpr float kBobSeconds = 0.5f;

} // namespace

void TapToUnlock::SetPrice() {
    priceText->text = psUnLocker->unlockAmount.ToString();
}

void TapToUnlock::Move() {
    Tween::MoveLocal(Owner(), Axis::Y, kBobHeight, kBobSeconds)
        .With(Ease::Linear)
        .Looping(Loop::BackAndForth);
}

void TapToUnlock::OnTap() {
    // Taps do nothing until the sign has an unlocker and the station can be afforded.
    if (!psUnLocker || !psUnLocker->isAvailableToUnlock)
        return;
    psUnLocker->UnlockPatrolStation();
    // The purchase can be refused, so the tutorial ends only once the station is really unlocked.
    if (isTutorialStation && GameTutorialLatest::Instance && psUnLocker->IsUnlocked()) {
        GameTutorialLatest::Instance->HideProcessTutorial();
        Owner().SetActive(false);
    }
}

void TapToUnlock::OnCreate() {
    Ref<Collider>(Owner().Get<Collider>())->onTap.Add(*this, &TapToUnlock::OnTap);
}

void TapToUnlock::OnDisable() {
    // The bobbing loops without an end of its own, so it is stopped here.
    Tween::KillAll(Owner());
}

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
