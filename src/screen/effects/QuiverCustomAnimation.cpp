/*
 * Waits a random time, then hands over to the base class, whose two scale tweens take turns. The
 * delay is drawn once in OnCreate, so an instance waits equally long at each enable.
 */
#include "screen/effects/QuiverCustomAnimation.h"

#include "engine/core/Random.h"

namespace tarnvale {
namespace {

constexpr float kAnimDuration = 0.35f;
constexpr float kLongestDelay = 0.7f;

} // namespace

void QuiverCustomAnimation::OnCreate() {
    _randomDelay = Random::Effects().Float(0, kLongestDelay);
}

void QuiverCustomAnimation::OnEnable() {
    Owner().SetLocalScale(Start_Scale);
    start = After(_randomDelay, [this] { ScaleUp(); });
}

void QuiverCustomAnimation::OnDisable() {
    // The base class stops only the swing, so the pending timer is cancelled here.
    start.Cancel();
    Seesaw::OnDisable();
}

Tween QuiverCustomAnimation::Up() {
    return Tween::Scale(Owner(), End_Scale, kAnimDuration).With(Ease::Linear);
}

Tween QuiverCustomAnimation::Down() {
    return Tween::Scale(Owner(), Start_Scale, delay).With(Ease::Linear);
}

} // namespace tarnvale
