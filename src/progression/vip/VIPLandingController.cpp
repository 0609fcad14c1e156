/*
 * Follows the landing with the walk and the building of the stage, whose parts rise one after
 * another.
 */
#include "progression/vip/VIPLandingController.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {
namespace {

constexpr float kRiseTime = 0.5f;

} // namespace

void VIPLandingController::Landed() {
    vipScript->landingAnimator->SetEnabled(false);
    vipScript->Landed();
    vipScript->stageToPop->SetActive(true);
    smoke->Play();
    RaiseStage(0);
}

// Each part's tween starts the next when it completes: with two parts of 0.5 s, stageToPop begins
// to grow after 1 s.
void VIPLandingController::RaiseStage(std::size_t part) {
    const VipScript& visitor = *vipScript;
    if (part == visitor.stageToScale.size()) {
        Tween::Scale(*visitor.stageToPop, 1, kRiseTime).With(Ease::Linear);
        return;
    }
    Tween::Scale(*visitor.stageToScale[part], Axis::Y, visitor.stageYScale[part], kRiseTime)
        .With(Ease::Linear)
        .OnComplete([this, part] { RaiseStage(part + 1); });
}

} // namespace tarnvale
