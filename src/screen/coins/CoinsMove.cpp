/*
 * Each switch-on starts a cycle of popping up, flying and landing; the flag set at the end of the
 * pop is what lets the per-frame flight begin.
 */
#include "screen/coins/CoinsMove.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale::inline UI {
namespace {

constexpr float kQuickestPop = 0.1f;
constexpr float kSlowestPop = 0.25f;
constexpr float kArrived = 0.1f;
constexpr float kLandingBuzz = 2;

} // namespace

void CoinsMove::OnCreate() {
    startPosition = Owner().LocalPosition();
}

void CoinsMove::OnEnable() {
    // Holds the coin still until the pop is over, even if the last flight left the flag set.
    isMove = false;
    Owner().SetLocalPosition(startPosition).SetLocalScale(0);
    Tween::Scale(Owner(), 1, Random::Effects().Float(kQuickestPop, kSlowestPop))
        .With(Ease::OutBounce)
        .OnComplete([this] { isMove = true; });
}

void CoinsMove::Update() {
    if (!isMove)
        return;
    const Vec3 target = destination->Position();
    if (glm::distance(Owner().Position(), target) > kArrived) {
        Owner().SetPosition(MoveTowards(Owner().Position(), target, moveSpeed * Time::Delta()));
        return;
    }
    SoundManager::Instance->PlayVibration(kLandingBuzz);
    // Goes off before the event is raised, so listeners find the coin already inactive.
    Owner().SetActive(false);
    onArrived.Raise();
}

} // namespace tarnvale::inline UI
