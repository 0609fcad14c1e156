/*
 * Alternates between walking and waiting: arrival starts a timer, and the timer picks the next
 * waypoint and sets the figure walking again. It needs at least one waypoint.
 */
#include "screen/dressing/WalkerScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace tarnvale {
namespace {

constexpr float kArrivalDistance = 0.2f;
constexpr float kTurnSeconds = 0.3f;

} // namespace

void WalkerScript::CustomUpdate() {
    if (characterState != CurrentCharacterState::Moving)
        return;
    const Object& wayPoint = *wayPoints.at(wayPointIndex);
    londa->SetPosition(MoveTowards(londa->Position(), wayPoint.Position(), speed * Time::Delta()));
    if (!IsReachedPosition(wayPoint)) {
        londa->LookAt(wayPoint.Position());
        return;
    }
    After(waitTime, [this] { ResetDestinationPoint(); });
    anim->SetBool(kIdle, true);
    // Makes the next steps return at once, so that one arrival starts only one timer.
    characterState = CurrentCharacterState::idle;
}

void WalkerScript::ResetDestinationPoint() {
    PickWayPoint();
    anim->SetBool(kIdle, false);
    characterState = CurrentCharacterState::Moving;
}

bool WalkerScript::IsReachedPosition(const Object& target) {
    if (glm::distance(londa->Position(), target.Position()) >= kArrivalDistance)
        return false;
    // The arrival test also starts this turn, so calling it just to ask has a visible effect.
    Tween::LookAt(*londa, targetToLook->Position(), kTurnSeconds);
    return true;
}

int WalkerScript::generateRandomNumber(int min, int max) {
    Random& random = Random::Effects();
    int number = random.Int(min, max - 1);
    // Draws again on a repeat: after 2 out of 0 to 3, only 0, 1 or 3 can come. With a single
    // choice the loop is skipped, as it would never end.
    while (number == lastRandomNumber && max - min > 1)
        number = random.Int(min, max - 1);
    return lastRandomNumber = number;
}

void WalkerScript::PickWayPoint() {
    wayPointIndex = generateRandomNumber(0, static_cast<int>(wayPoints.size()));
}

} // namespace tarnvale
