/*
 * Checks that a played game is ready about six seconds in, and that a drag then shifts the
 * camera's focus and a pinch narrows its view.
 */
#include "engine/camera/TouchCamera.h"
#include "play/GameFixture.h"

namespace tarnvale {
namespace {

using StartUpTest = GameFixture;

TEST_F(StartUpTest, TheOverlayGivesWayToASiteThatCanBeDraggedAndZoomed) {
    Start(Preset::Played);
    EXPECT_NEAR(State().time, 6, 1);

    const TouchCamera& camera = *Scenes::Current().Find<TouchCamera>();
    const Vec3 start = camera.Focus();
    player.Drag({330, 500}, {230, 560}, 0.3);
    player.Pinch(2);
    // The focus moves against the finger: dragging 100 pixels towards smaller x takes it to larger
    // x.
    EXPECT_GT(camera.Focus().x, start.x + 5);
    EXPECT_LT(camera.Focus().z, start.z - 5);
    EXPECT_NEAR(camera.camera->fieldOfView, camera.maxFieldOfView / 2, 0.01f);
}

} // namespace
} // namespace tarnvale
