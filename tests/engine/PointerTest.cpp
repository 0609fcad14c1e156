/*
 * Drives the engine with simulated presses, drags and wheel turns, and checks who receives them: a
 * button, whatever covers it, a scroll view, a collider in the world or the touch camera. Input is
 * only queued by the calls, and the frames run afterwards act on it. Buttons and the collider
 * share one tap counter, so a count that stays the same shows that a gesture was not taken for a
 * tap.
 */
#include "engine/camera/TouchCamera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

// The centre of a 540 by 1080 window. The rig looks at the world's origin, so this pixel also
// shows the origin.
constexpr Vec2 kMiddle{270, 540};

class PointerTest : public EngineFixture {
protected:
    PointerTest() {
        Object& rig = Root().AddChild("rig", {0, 100, 100}).LookAt(Vec3(0));
        camera = rig.Add<Camera>();
        touchCamera = rig.Add<TouchCamera>({.camera = camera, .bounds = {Vec2(-50), Vec2(50)}});
    }

    Button& AddButton(Object& parent, const Placement& placement) {
        auto& button = UiRect::Make(parent, "button", placement).Add<Button>();
        button.onClick.Add(button, [&] { ++taps; });
        return button;
    }

    /// Press and release reach the engine together, as a quick click does.
    void Tap(Vec2 pixel) {
        Input::Current().Press(0, pixel);
        Input::Current().Release(0, pixel);
        // The first test reads PointerWentUp straight after this, so the number of frames matters:
        // the release must still be news after the second one.
        RunFor(2 * kFrame);
    }

    void Drag(Vec2 from, Vec2 to) {
        Input::Current().Press(0, from);
        // Each point gets a frame of its own, which makes this a movement over time. The release
        // comes at the last point, in a further frame.
        for (const float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
            Input::Current().Move(0, glm::mix(from, to, t));
            Step();
        }
        Input::Current().Release(0, to);
        Step();
    }

    Object& canvas = Canvas::MakeOnScreen(Root(), "canvas", 0);
    Ref<Camera> camera;
    Ref<TouchCamera> touchCamera;
    int taps = 0;
};

TEST_F(PointerTest, TheTopmostThingTakesATap) {
    Button& button = AddButton(canvas, At({0, 0}, {200, 200}));
    Tap(kMiddle);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Input::Current().PointerWentUp() && Input::Current().IsAnyTouchOverUi());

    Object& cover = UiRect::Make(canvas, "cover", Stretch());
    cover.Add<Image>({.blocksPointer = true});
    Tap(kMiddle);
    // The button is in front again but cannot be pressed. The count below covers this tap and the
    // one the cover blocked.
    button.Owner().BringToFront();
    button.SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(taps, 1);

    button.SetInteractable(true);
    Tap(kMiddle);
    EXPECT_EQ(taps, 2);
}

TEST_F(PointerTest, RectanglesFollowTheWindow) {
    const Object& corner = UiRect::Make(UiRect::Make(canvas, "frame", Stretch(10, 20, 30, 40)), "corner",
                                        At(Anchor::kTopRight, {-5, -5}, {10, 10}));
    // The numbers fit a canvas of 1125 by 2250 units: 1125 - 30 - 5 is 1090 and 2250 - 20 - 5 is
    // 2225. The wide window gives 4000 by 2000, hence 3965 and 1975.
    EXPECT_EQ(corner.Position(), Vec3(1090, 2225, 0));
    Screen::Current().size = {2000, 1000};
    // The new size reaches the rectangles in a frame, not at the assignment.
    Step();
    EXPECT_EQ(corner.Position(), Vec3(3965, 1975, 0));
}

TEST_F(PointerTest, AScrollViewClipsAndItsDragIsNoClickAndMovesNoCamera) {
    auto& view = ScrollView::Make(UiRect::Make(canvas, "view", At({0, 0}, {600, 600})), 3000);
    AddButton(view.Content(), Stretch());
    // The view's 600 units are 288 pixels here, so 200 pixels from the middle is outside it,
    // though the content is far taller.
    Tap(kMiddle - Vec2(0, 200));
    Drag(kMiddle, kMiddle + Vec2(0, 100));
    EXPECT_EQ(taps, 0);
    // The drag of 100 pixels is about 208 units out of 2400 that can scroll, or 0.087, enough to
    // take a view that starts at 1 below 0.95.
    EXPECT_LT(view.Position(), 0.95f);
    EXPECT_LT(glm::length(touchCamera->Focus()), 1e-3f);
    Tap(kMiddle);
    EXPECT_EQ(taps, 1);
}

TEST_F(PointerTest, TheGroundFollowsTheFingerGlidesAndStaysInBounds) {
    auto& sign = Root().AddChild("sign").Add<Collider>({.size = Vec3(5)});
    sign.onTap.Add(sign, [&] { ++taps; });
    Tap(kMiddle);
    EXPECT_EQ(taps, 1);

    const Vec2 end = kMiddle + Vec2(120, 80);
    Drag(kMiddle, end);
    // The origin began under the finger and must still be under it where the finger lifts.
    EXPECT_LT(glm::distance(*camera->ToPixel(Vec3(0)), end), 0.5f);
    EXPECT_EQ(taps, 1);

    const float released = touchCamera->Focus().x;
    // No finger is down now, so further movement of the focus is the glide.
    RunFor(3);
    EXPECT_LT(touchCamera->Focus().x, released - 1);
    touchCamera->PanTo({-500, 0, 0});
    EXPECT_NEAR(touchCamera->Focus().x, -50, 1e-3f);
}

TEST_F(PointerTest, ZoomSpringsBackToItsLimitsAndObeysTheGate) {
    // Far more than the range allows. The two seconds leave time for the spring to settle at the
    // limit.
    Input::Current().Wheel(10);
    RunFor(2);
    EXPECT_NEAR(camera->fieldOfView, touchCamera->minFieldOfView, 0.01f);

    touchCamera->gate = [] { return false; };
    Input::Current().Wheel(0.5f);
    // The frames run by this drag also process the wheel turn queued before it, so both inputs
    // meet the closed gate.
    Drag(kMiddle, kMiddle + Vec2(100));
    EXPECT_NEAR(camera->fieldOfView, touchCamera->minFieldOfView, 0.01f);
    EXPECT_LT(glm::length(touchCamera->Focus()), 1e-3f);
}

} // namespace
} // namespace tarnvale
