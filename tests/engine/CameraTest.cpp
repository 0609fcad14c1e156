/*
 * Checks how much a camera sees as the window changes shape, and that points in the world map back
 * to pixels. A helper resizes the global Screen, then asks the camera for a ray through the
 * window's corner, so what it returns depends on both the camera's settings and the window.
 */
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

constexpr Vec2 kFrameWindow{540, 1080};

class CameraTest : public EngineFixture {
protected:
    CameraTest() : camera(Part("camera").Add<Camera>()) {
        camera.fieldOfView = 55;
        camera.frameAspect = kFrameWindow.x / kFrameWindow.y;
    }

    /// How far across and how far up from the middle a window sees, as the tangents of those angles.
    Vec2 Reach(Vec2 window) const {
        // The size stays set after the return, so rays asked for later are made for this window
        // too.
        Screen::Current().size = window;
        const Vec3 corner = camera.RayThrough(window).direction;
        // Dividing by z puts the corner on a plane one unit ahead of the unrotated camera, where x
        // and y are the tangents.
        return glm::abs(Vec2{corner.x, corner.y} / corner.z);
    }

    Camera& camera;
};

TEST_F(CameraTest, ANarrowerWindowSeesAsFarAcrossAndAWiderOneFurtherButLessFarUp) {
    const Vec2 frame = Reach(kFrameWindow);
    EXPECT_NEAR(frame.y, std::tan(glm::radians(camera.fieldOfView / 2)), 1e-5f);
    // Both are narrower than the frame's 0.5. Across, the reach stays at tan(27.5°) / 2, about
    // 0.26, so at 462x1080 it grows upwards from about 0.52 to 0.61.
    for (const Vec2 window : {Vec2{462, 1080}, Vec2{540, 1260}}) {
        const Vec2 reach = Reach(window);
        EXPECT_NEAR(reach.x, frame.x, 1e-5f) << window.x << "x" << window.y;
        EXPECT_GT(reach.y, frame.y) << window.x << "x" << window.y;
    }
    Vec2 narrower = frame;
    // The order matters: the aspects rise from 0.56 to 2.33, and each window is compared with the
    // one before it.
    for (const Vec2 window : {Vec2{540, 960}, Vec2{1000, 1000}, Vec2{1280, 720}, Vec2{2100, 900}}) {
        const Vec2 reach = Reach(window);
        EXPECT_GT(reach.x, narrower.x) << window.x << "x" << window.y;
        EXPECT_LT(reach.y, narrower.y) << window.x << "x" << window.y;
        // Not so much less that it would see less in all than a narrower window.
        EXPECT_GT(reach.x * reach.y, narrower.x * narrower.y) << window.x << "x" << window.y;
        narrower = reach;
    }
}

TEST_F(CameraTest, WithoutAFrameTheFieldOfViewHoldsInAnyWindowAndEveryPixelMapsBackToItself) {
    // A frameAspect of 0 means no frame, and fieldOfView is then the full vertical angle.
    for (const float frameAspect : {0.5f, 0.f}) {
        camera.frameAspect = frameAspect;
        for (const Vec2 window : {Vec2{462, 1080}, Vec2{1280, 720}}) {
            SCOPED_TRACE(fmt::format("{} in {}x{}", frameAspect, window.x, window.y));
            if (frameAspect == 0) {
                EXPECT_NEAR(Reach(window).y, std::tan(glm::radians(camera.fieldOfView / 2)), 1e-5f);
            }
            for (const Vec2 pixel : {Vec2{0, 0}, Vec2{100, 600}, window}) {
                const std::optional<Vec2> back = camera.ToPixel(camera.RayThrough(pixel).At(50));
                ASSERT_TRUE(back);
                EXPECT_LT(glm::distance(*back, pixel), 0.01f);
            }
        }
    }
}

} // namespace
} // namespace tarnvale
