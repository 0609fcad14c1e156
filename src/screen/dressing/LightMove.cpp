#include "screen/dressing/LightMove.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {
namespace {

constexpr float kShortest = 0.9f;

} // namespace

void LightMove::ScaleDown() {
    ScaleTo(kShortest, &LightMove::ScaleUp);
}

void LightMove::ScaleUp() {
    ScaleTo(1, &LightMove::ScaleDown);
}

void LightMove::ScaleTo(float height, void (LightMove::*then)()) {
    // The pulse goes on while the object is off, so switching it on again would start a second one.
    Tween::KillAll(Owner());
    Tween::Scale(Owner(), Axis::Y, height, animTime).With(Ease::Linear).OnComplete([this, then] {
        (this->*then)();
    });
}

} // namespace tarnvale
