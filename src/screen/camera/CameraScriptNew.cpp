/*
 * Swipes only shift a target height and x, which the object then eases towards frame by frame,
 * while a pinch changes the main camera's field of view at once. With no finger or several down,
 * the easing still goes on; switched off, it stops too.
 */
#include "screen/camera/CameraScriptNew.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {
namespace {

constexpr float kStartBelowMaxFov = 10;

} // namespace

void CameraScriptNew::OnStart() {
    if (Camera* camera = Camera::Main())
        camera->fieldOfView = maxFov - kStartBelowMaxFov;
}

void CameraScriptNew::Update() {
    if (!isCameraEnable)
        return;
    const std::vector<Touch>& touches = Input::Current().Touches();
    if (touches.size() == 2)
        Pinch(touches[0], touches[1]);
    // Unless exactly one finger is down, the swipe is forgotten, so that a finger left after a
    // pinch does not steer by the jump from an old place.
    if (touches.size() != 1)
        isSwiping = false;
    else if (touches[0].isOverUi)
        return;
    else
        Swipe(touches[0]);
    Drift();
}

void CameraScriptNew::Pinch(const Touch& first, const Touch& second) const {
    // Positive as the fingers close, which widens the view: from 300 apart to 280 gives 20, which
    // at speed 0.5 and 0.02 s adds 0.2.
    const float closing =
        glm::distance(first.previous, second.previous) - glm::distance(first.position, second.position);
    if (Camera* camera = Camera::Main())
        camera->fieldOfView =
            std::clamp(camera->fieldOfView + closing * perspectiveZoomSpeed * Time::Delta(), minFov, maxFov);
}

void CameraScriptNew::Swipe(const Touch& touch) {
    const Vec2 step = touch.position - swipeStart;
    if (isSwiping && glm::length(step) > deltaMoveValue * Screen::Current().size.x) {
        Steer(step);
        isSwiping = false;
    }
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        swipeStart = touch.position;
        isSwiping = true;
    }
}

void CameraScriptNew::Steer(Vec2 step) {
    if (std::abs(step.y) > std::abs(step.x)) {
        if (step.y < 0 ? currentValue < cameraUpperLimit : currentValue > cameraLowerLimit)
            currentValue -= step.y * Time::Delta() * verticalSpeedMultiplier;
    } else if (step.x < 0 ? currentValueXy > cameraLeftLimit : currentValueXy < cameraRightLimit) {
        currentValueXy += step.x * Time::Delta() * horizontalSpeedMultiplier;
    }
}

void CameraScriptNew::Drift() {
    const Vec3 from = Owner().Position();
    // Capped at 1, so that a long frame cannot carry x past its target. At damping 5, a frame of
    // 0.02 s gives 0.1.
    const float share = std::clamp(Time::Delta() * _damping, 0.f, 1.f);
    const Vec3 raised = glm::mix(from, Vec3(from.x, currentValue, from.z), share);
    Owner().SetPosition(glm::mix(raised, Vec3(currentValueXy, from.y, from.z), share));
}

} // namespace tarnvale
