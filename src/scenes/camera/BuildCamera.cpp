#include "core/economy/GameManagerNew.h"
#include "engine/camera/TouchCamera.h"
#include "scenes/camera/CameraPoint.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "screen/camera/CameraController.h"

namespace tarnvale {
namespace {

constexpr float kCloseUp = 32;
constexpr float kTrainView = 40;

} // namespace

void BuildCamera(GameScene& game) {
    Object& rig = AddCameraPoint(game.root, Site::kCamera.startFocus);
    rig.name = "camera";
    auto& touchCamera = rig.Add<TouchCamera>({.camera = rig.Add<Camera>(),
                                              .bounds = Site::kCamera.bounds,
                                              .minFieldOfView = Site::kCamera.minFieldOfView,
                                              .maxFieldOfView = Site::kCamera.maxFieldOfView});
    touchCamera.gate = [] { return *GameManagerNew::isCameraEnable; };

    const auto view = [&](Vec3 focus, float fieldOfView) {
        return CameraFocusProperties{AddCameraPoint(game.site, focus), fieldOfView};
    };
    game.camera = rig.Add<CameraController>(
        {.mobileTouchCamera = touchCamera,
         .defaultPosition = view(Site::kCamera.startFocus, Site::kCamera.maxFieldOfView),
         .machineUnlockFocus = view(Site::MachinePlots().front().machine.centre, kCloseUp),
         .trainUnlockFocus = view(Site::TrainLoop()->PointAt(0), kTrainView),
         .processUnlockPoint = view(Site::Stations().front().pad.centre, kCloseUp),
         .followOffset = Site::kCamera.PositionFor(Vec3(0))});
    game.economy->cameraController = game.camera;
}

} // namespace tarnvale
