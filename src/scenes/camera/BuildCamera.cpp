#include "core/economy/GameManagerNew.h"
#include "engine/camera/TouchCamera.h"
#include "scenes/camera/CameraPoint.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "screen/camera/CameraController.h"

namespace tarnvale {
namespace {

constexpr float kMachineView = 22;
constexpr float kStationView = 26;
constexpr float kTrainView = 32;
/// Looking this far short of a subject lifts it clear of the guide's card.
constexpr Vec3 kAboveTheGuide{0, 0, 12};

} // namespace

void BuildCamera(GameScene& game) {
    Object& rig = AddCameraPoint(game.root, Site::kCamera.startFocus);
    rig.name = "camera";
    auto& touchCamera = rig.Add<TouchCamera>({.camera = rig.Add<Camera>(),
                                              .bounds = Site::kCamera.bounds,
                                              .minFieldOfView = Site::kCamera.minFieldOfView,
                                              .maxFieldOfView = Site::kCamera.maxFieldOfView});

    const auto view = [&](Vec3 focus, float fieldOfView) {
        return CameraFocusProperties{AddCameraPoint(game.site, focus), fieldOfView};
    };
    const Vec3 firstMachine = Site::MachinePlots().front().machine.centre;
    const Vec3 firstTrainRun = glm::mix(Site::TrainLoop()->PointAt(0), firstMachine, 0.6f);
    game.camera = rig.Add<CameraController>(
        {.mobileTouchCamera = touchCamera,
         .defaultPosition = view(Site::kCamera.startFocus, Site::kCamera.maxFieldOfView),
         .machineUnlockFocus = view(firstMachine + kAboveTheGuide, kMachineView),
         .trainUnlockFocus = view(firstTrainRun + 1.7f * kAboveTheGuide, kTrainView),
         .processUnlockPoint = view(Site::Stations().front().pad.centre, kStationView),
         .followOffset = Site::kCamera.PositionFor(kAboveTheGuide)});
    game.economy->cameraController = game.camera;
}

} // namespace tarnvale
