/*
 * Drives a camera script with simulated fingers and checks how far the rig moves and how the field
 * of view changes. Input is set first and a frame is stepped after it, so the script meets the
 * fingers one frame at a time. One finger drags the rig, and two change the zoom.
 */
#include "screen/camera/CameraScriptNew.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

constexpr Vec3 kStart{25, 25, 0};

class CameraScript : public EngineFixture {
protected:
    CameraScript() {
        camera = rig.Add<Camera>();
        rig.Add<CameraScriptNew>({});
        Step();
    }

    /// A finger from one pixel to another in a frame, and off the next.
    void Swipe(Vec2 from, Vec2 to) {
        Input::Current().Press(1, from);
        Step();
        Input::Current().Move(1, to);
        Step();
        Input::Current().Release(1, to);
        // The rig gets a second to come to rest, so the checks see where it ends and not a point
        // on the way.
        RunFor(1);
    }

    float Moved() const { return glm::distance(rig.Position(), kStart); }

    Object& rig = Root().AddChild("rig", kStart);
    Ref<Camera> camera;
};

TEST_F(CameraScript, OnlyASwipeLongerThanAFortiethOfTheScreenMovesTheCamera) {
    EXPECT_EQ(camera->fieldOfView, 80);
    Swipe({270, 500}, {270, 510});
    EXPECT_LT(Moved(), 1e-3f);
    // From its start the target can only fall, and the sides are at their limits.
    Swipe({270, 500}, {150, 500});
    EXPECT_LT(Moved(), 1e-3f);
    Swipe({270, 500}, {270, 400});
    EXPECT_LT(Moved(), 1e-3f);

    Swipe({270, 500}, {270, 600});
    EXPECT_LT(rig.Position().y, kStart.y - 5);
    EXPECT_NEAR(rig.Position().x, kStart.x, 1e-3f);
}

TEST_F(CameraScript, APinchZoomsWithinTheLimits) {
    Input::Current().Press(1, {200, 500});
    Input::Current().Press(2, {300, 500});
    Step();
    Input::Current().Move(1, {100, 500});
    Input::Current().Move(2, {400, 500});
    Step();
    // The fingers go from 100 to 300 pixels apart, so the view narrows by 200 * 0.5 / 60, about
    // 1.67, to 78.33.
    EXPECT_NEAR(camera->fieldOfView, 80 - 200 * 0.5f / 60, 1e-3f);

    // The first lap widens the gap by 1800 pixels, worth 15 degrees, and each later one by 2000,
    // worth about 16.7. The fourth would already pass 15, so the value has to be held there.
    for (float apart = 1000; apart <= 5000; apart += 1000) {
        Input::Current().Move(1, {200 - apart, 500});
        Input::Current().Move(2, {300 + apart, 500});
        Step();
    }
    EXPECT_EQ(camera->fieldOfView, 15);
}

} // namespace
} // namespace tarnvale
