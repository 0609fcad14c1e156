/*
 * Moves its owner straight from waypoint to waypoint and tells VipScript when it reaches the last.
 * Enabling it puts it on the first waypoint, which the next Update finds reached, so it turns to
 * the second at once.
 */
#include "progression/vip/VIPCharacterMove.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "progression/vip/VipScript.h"

namespace tarnvale {
namespace {

constexpr float kArrivalDistance = 0.1f;

} // namespace

void VIPCharacterMove::Landed() {
    vipScript->Landed();
}

void VIPCharacterMove::OnEnable() {
    counter = 0;
    hasArrived = false;
    // An empty list throws here.
    Owner().SetPosition(wayPoints.at(0)->Position());
    vipScript->landingAnimator->Play("LandingAnimation");
}

void VIPCharacterMove::Update() {
    if (hasArrived)
        return;
    const Vec3 ahead = wayPoints[counter]->Position();
    Owner().SetPosition(MoveTowards(Owner().Position(), ahead, speed * Time::Delta()));
    if (glm::distance(Owner().Position(), ahead) >= kArrivalDistance)
        return;

    if (++counter == std::ssize(wayPoints)) {
        hasArrived = true;
        vipScript->ReachedOnStage();
    } else if (counter != controlPoint1) {
        // The default of -1 matches no waypoint, so each one ahead is faced.
        Owner().LookAt(wayPoints[counter]->Position());
    }
}

} // namespace tarnvale
