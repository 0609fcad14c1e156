/*
 * Sets up the camera rig with its touch control, and the viewpoints that CameraController can move
 * between. A viewpoint is a placed object paired with a field of view. The layout must have at
 * least one machine plot and one station, and the economy must exist to receive the controller.
 */
#include "core/economy/GameManagerNew.h"
#include "engine/camera/TouchCamera.h"
#include "engine/input/Screen.h"
#include "scenes/camera/CameraPoint.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "screen/camera/CameraController.h"

namespace tarnvale {
namespace {

// Fields of view for the close-ups: the smaller the angle, the nearer the subject seems.
constexpr float kMachineView = 22;
constexpr float kStationView = 26;
constexpr float kTrainView = 32;
/// Looking this far short of a subject lifts it clear of the guide's card.
constexpr Vec3 kAboveTheGuide{0, 0, 12};

} // namespace

void BuildCamera(GameScene& game) {
    // Depends on the window's size, and serves both as the rig's first place and as the
    // controller's default view, so the two agree.
    const Vec3 start = Site::kCamera.StartFocus(Screen::Current().size);
    Object& rig = AddCameraPoint(game.root, start);
    rig.name = "camera";
    Camera& camera = rig.Add<Camera>();
    camera.frameAspect = Site::kCamera.frameAspect;
    auto& touchCamera = rig.Add<TouchCamera>({.camera = camera,
                                              .bounds = Site::kCamera.bounds,
                                              .minFieldOfView = Site::kCamera.minFieldOfView,
                                              .maxFieldOfView = Site::kCamera.maxFieldOfView});

    const auto view = [&](Vec3 focus, float fieldOfView) {
        return CameraFocusProperties{AddCameraPoint(game.site, focus), fieldOfView};
    };
    // The guide's card takes about the same share of any window's height, and so must the lift above it.
    const Vec3 aboveTheGuide = kAboveTheGuide * camera.HeightScale();
    const Vec3 firstMachine = Site::MachinePlots().front().machine.centre;
    // Six tenths of the way from the loop's start to the machine: with the two at 0 and 50 along
    // an axis, this is 30.
    const Vec3 firstTrainRun = glm::mix(Site::TrainLoop()->PointAt(0), firstMachine, 0.6f);
    game.camera = rig.Add<CameraController>(
        {.mobileTouchCamera = touchCamera,
         .defaultPosition = view(start, Site::kCamera.maxFieldOfView),
         .machineUnlockFocus = view(firstMachine + aboveTheGuide, kMachineView),
         .trainUnlockFocus = view(firstTrainRun + 1.7f * aboveTheGuide, kTrainView),
         .processUnlockPoint = view(Site::Stations().front().pad.centre, kStationView),
         .followOffset = Site::kCamera.PositionFor(aboveTheGuide)});
    game.economy->cameraController = game.camera;
}

} // namespace tarnvale
