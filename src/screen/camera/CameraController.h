#pragma once

#include "engine/core/Late.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

class TouchCamera;

/// A view that the camera can fly to.
struct CameraFocusProperties {
    /// The camera takes this object's position and rotation.
    Ref<Object> focusPosition;
    float fieldOfView = 50;
};

struct CameraControllerWiring {
    /// On the same object.
    Ref<TouchCamera> mobileTouchCamera;
    CameraFocusProperties defaultPosition;
    CameraFocusProperties machineUnlockFocus;
    CameraFocusProperties trainUnlockFocus;
    CameraFocusProperties processUnlockPoint;
    /// From what is followed to the camera.
    Vec3 followOffset;
    /// Units per second, before the boost factor.
    float followSpeed = 5;
    /// Seconds that a flight takes.
    float focusTime = 1;
    /// The field of view on a station.
    float minZoomIn = 30;
};

/// Flies the camera to what the player should see, and keeps their hands off it meanwhile.
class CameraController : public Wired<CameraControllerWiring> {
public:
    using Wired::Wired;

    /// What the camera follows while `isCameraFollowing`: the tutorial's train.
    Late<Object> cameraFollowTrainTutorial;
    bool isCameraFollowing = false;

    /// These give the player the controls.
    void StartCameraWithMaxZoom();
    void StartCameraWithMinZoom();
    void MoveToDisablePosition() { StartCameraWithMaxZoom(); }
    void GoToDefaultPosition();
    void GoToBackFromAllStationFocus();
    static void EnableCameraControls();

    /// These keep the controls from the player until one of the above gives them back.
    void GoToFirstMachineUnlock();
    void GoToTrainUnlock();
    /// To the tutorial's station, where its hand then shows.
    void GoToProcessUnlock();
    /// To a station that can now be bought, where the hint then shows.
    void GoToAllProcessUnlock(Object& focusPos);
    /// Prepares a flight: pops the top panel and takes the controls.
    void MoveToCameraFocus();
    static void DisableCameraTouchControls();

    /// A quick hop to something new, keeping rotation and zoom: `MoveToCameraFocus`, half a second's move
    /// to the position of `focus`, the controls back, and then `arrived`.
    void HopTo(const Object& focus, std::function<void()> arrived);

    void OnCreate() override;
    void OnStart() override { StartCameraWithMaxZoom(); }
    void LateUpdate() override;

private:
    Tween GoToFocusPoint(
        const CameraFocusProperties& camFocus, std::function<void()> arrived = [] {});

    /// The flight to a station, or the way back from it. Whatever comes next calls it off, so that the hint
    /// never shows for a tour that is over.
    Tween stationTour;
};

} // namespace tarnvale
