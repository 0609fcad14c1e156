/*
 * Flies a camera rig between fixed points and checks where it lands, its field of view and whether
 * the touch gate is open. The fixture puts the touch camera, the camera and the controller on one
 * rig, and the tests run time to just before and just after a flight should end. A flight shuts
 * the gate, and the kind of flight decides whether landing opens it again.
 */
#include "screen/camera/CameraController.h"

#include "engine/camera/TouchCamera.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

class CameraFlights : public MainScreenFixture {
protected:
    void SetUp() override {
        Build();
        Object& rig = Part("camera").SetPosition({0, 50, 0}).SetRotation(Euler({50, 180, 0}));
        spot = Part().SetPosition({10, 40, 20}).SetRotation(rig.Rotation());
        touch = rig.Add<TouchCamera>({.camera = rig.Add<Camera>(), .bounds = {{-500, -500}, {500, 500}}});
        // The four wired goals share one spot, about 24.5 units from the rig's start, so a
        // distance near zero means the rig really travelled.
        camera = rig.Add<CameraController>({.mobileTouchCamera = touch,
                                            .defaultPosition = {spot},
                                            .machineUnlockFocus = {spot},
                                            .trainUnlockFocus = {spot},
                                            .processUnlockPoint = {spot},
                                            .followOffset = {0, 50, 0}});
        Step();
    }

    float DistanceTo(Vec3 point) const { return glm::distance(camera->Owner().Position(), point); }

    Ref<Object> spot;
    Ref<TouchCamera> touch;
    Ref<CameraController> camera;
};

TEST_F(CameraFlights, AStationTourKeepsTheControlsUntilTheWayBackEnds) {
    EXPECT_TRUE(touch->gate());
    camera->GoToAllProcessUnlock(*spot);
    RunFor(1.1f);
    EXPECT_LT(DistanceTo(spot->Position()), 0.01f);
    EXPECT_EQ(touch->camera->fieldOfView, 30);

    camera->GoToBackFromAllStationFocus();
    // The gate is still shut at 0.9 s and open at 1.1 s, which pins the way back to about a
    // second.
    RunFor(0.9f);
    EXPECT_FALSE(touch->gate());
    RunFor(0.2f);
    EXPECT_TRUE(touch->gate());
    EXPECT_EQ(touch->camera->fieldOfView, 50);
}

TEST_F(CameraFlights, OnlyTheFlightToTheDefaultViewGivesTheControlsBack) {
    const std::pair<void (CameraController::*)(), bool> flights[] = {
        {&CameraController::GoToFirstMachineUnlock, false},
        {&CameraController::GoToTrainUnlock, false},
        {&CameraController::GoToDefaultPosition, true},
    };
    for (const auto& [flight, opensTheGate] : flights) {
        // The flight before ended on the spot, so without this the next distance check would hold
        // even if the rig stood still.
        camera->Owner().SetPosition({0, 50, 0});
        camera->StartCameraWithMaxZoom();
        (*camera.*flight)();
        RunFor(0.5f);
        EXPECT_FALSE(touch->gate());
        RunFor(0.6f);
        EXPECT_LT(DistanceTo(spot->Position()), 0.01f);
        EXPECT_EQ(touch->camera->fieldOfView, 50);
        EXPECT_EQ(touch->gate(), opensTheGate);
    }
}

TEST_F(CameraFlights, OverlappingHopsBothArrive) {
    int arrivals = 0;
    for (int hop = 0; hop < 2; ++hop) {
        camera->HopTo(*spot, [&] { ++arrivals; });
        // The second hop sets out 0.2 s after the first. At 0.4 s the gate is shut, and by 0.8 s
        // both callbacks have run.
        RunFor(0.2f);
    }
    EXPECT_FALSE(touch->gate());
    RunFor(0.4f);
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(touch->gate());
}

TEST_F(CameraFlights, FollowingSpeedsUpWithTheBoost) {
    camera->cameraFollowTrainTutorial = Part().SetPosition({100, 0, 0});
    camera->isCameraFollowing = true;
    Game().SetBooster(2);
    RunFor(1);
    // The goal is (100, 50, 0), the target plus the follow offset, and one second at booster 2
    // covers 10 of those 100 units.
    EXPECT_LT(DistanceTo({10, 50, 0}), 0.01f);
}

} // namespace
} // namespace tarnvale
