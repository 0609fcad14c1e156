/*
 * Moves the camera by tweens to focus points and stations, or step by step after a followed
 * object, and guards the player's touch control with one shared flag,
 * GameManagerNew::isCameraEnable. A focus move clears the flag before it starts. Some set it again
 * on arrival, while those for the first machine, the train and the process points do not.
 * `stationTour` keeps the latest station tween, so that a later one can stop it.
 */
#include "screen/camera/CameraController.h"

#include "core/economy/GameManagerNew.h"
#include "engine/camera/TouchCamera.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale {
namespace {

constexpr float kHopSeconds = 0.5f;
constexpr float kFieldOfViewAfterStation = 50;

} // namespace

void CameraController::StartCameraWithMaxZoom() {
    mobileTouchCamera->ZoomFullyOut();
    EnableCameraControls();
}

void CameraController::StartCameraWithMinZoom() {
    mobileTouchCamera->ZoomFullyIn();
    EnableCameraControls();
}

void CameraController::GoToDefaultPosition() {
    GoToFocusPoint(defaultPosition, EnableCameraControls);
}

void CameraController::GoToBackFromAllStationFocus() {
    stationTour.Kill();
    stationTour = Tween::FieldOfView(*mobileTouchCamera->camera, kFieldOfViewAfterStation, focusTime)
                      .With(Ease::Linear)
                      .OnComplete(EnableCameraControls);
}

void CameraController::EnableCameraControls() {
    GameManagerNew::isCameraEnable = true;
}

void CameraController::GoToFirstMachineUnlock() {
    GoToFocusPoint(machineUnlockFocus);
}

void CameraController::GoToTrainUnlock() {
    GoToFocusPoint(trainUnlockFocus);
}

void CameraController::GoToProcessUnlock() {
    GoToFocusPoint(processUnlockPoint, [] {
        // Looked up on arrival and not at the start, as the tutorial may be absent by then.
        if (GameTutorialLatest::Instance)
            GameTutorialLatest::Instance->ShowHandOnProcess();
    });
}

void CameraController::GoToAllProcessUnlock(Object& focusPos) {
    stationTour.Kill();
    stationTour =
        GoToFocusPoint({focusPos, minZoomIn}, [] { GamePlayGuiNew::Instance->AllStationTutorial(); });
}

void CameraController::MoveToCameraFocus() {
    stationTour.Kill();
    GamePlayGuiNew::Instance->HidePopUp();
    DisableCameraTouchControls();
}

void CameraController::DisableCameraTouchControls() {
    GameManagerNew::isCameraEnable = false;
}

void CameraController::HopTo(const Object& focus, std::function<void()> arrived) {
    MoveToCameraFocus();
    Tween::Move(Owner(), focus.Position(), kHopSeconds)
        .With(Ease::Linear)
        .OnComplete([arrived = std::move(arrived)] {
            // The controls come back before the callback, so that it can switch them off again. It
            // is called without a check, so an empty function would throw.
            EnableCameraControls();
            arrived();
        });
}

void CameraController::OnCreate() {
    // Reads the flag afresh at every call, so a change takes effect without telling the touch
    // camera.
    mobileTouchCamera->gate = [] { return *GameManagerNew::isCameraEnable; };
}

void CameraController::LateUpdate() {
    // The followed object is dereferenced below without a check, so it must be set before
    // `isCameraFollowing` is.
    if (!GameManagerNew::Instance || !isCameraFollowing)
        return;
    const float step = followSpeed * GameManagerNew::Instance->boostFactor * Time::Delta();
    Owner().SetPosition(
        MoveTowards(Owner().Position(), cameraFollowTrainTutorial->Position() + followOffset, step));
}

Tween CameraController::GoToFocusPoint(const CameraFocusProperties& camFocus, std::function<void()> arrived) {
    DisableCameraTouchControls();
    if (Camera& camera = *mobileTouchCamera->camera; camera.fieldOfView != camFocus.fieldOfView)
        Tween::FieldOfView(camera, camFocus.fieldOfView, focusTime).With(Ease::Linear);
    Tween::Rotate(Owner(), camFocus.focusPosition->Rotation(), focusTime).With(Ease::Linear);
    // Move, turn and zoom share one duration; the move carries the callback and is the tween a
    // caller can kill.
    return Tween::Move(Owner(), camFocus.focusPosition->Position(), focusTime)
        .With(Ease::Linear)
        .OnComplete(std::move(arrived));
}

} // namespace tarnvale
