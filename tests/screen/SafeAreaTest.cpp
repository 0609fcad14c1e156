/*
 * Checks how canvases fit themselves to the screen's safe area when insets or the window size
 * change. Two helper classes are covered: the plain one, which moves the anchors of its area and
 * shows a backdrop behind the notch, and the main screen's, which also moves a shop area, a bottom
 * bar and objects under the notch. The tests change the screen and step, so the helpers have to
 * notice by themselves. Anchors are fractions of the screen, while the bar and the shop are
 * checked in canvas units.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "screen/safearea/CanvasHelper.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

class SafeAreaTest : public EngineFixture {
protected:
    // Round sizes keep the fractions easy to follow: a hundred pixels are a tenth of the height.
    SafeAreaTest() { screen.size = {500, 1000}; }

    static UiRect& AddRect(Object& parent, const Placement& placement) {
        return *UiRect::Make(parent, "rect", placement).Get<UiRect>();
    }

    static Scripts::CanvasHelper& AddPlainCanvas() {
        Object& canvas = Canvas::MakeOnScreen(Root(), "canvas", 0);
        return canvas.Add<Scripts::CanvasHelper>({.safeAreaTransform = AddRect(canvas, Stretch()),
                                                  .notchBg = canvas.AddChild("notch").SetActive(false)});
    }

    static void ExpectSpan(const SafeAreaFitter& fitter, float bottom, float top) {
        EXPECT_FLOAT_EQ(fitter.safeAreaTransform->GetPlacement().anchorMin.y, bottom);
        EXPECT_FLOAT_EQ(fitter.safeAreaTransform->GetPlacement().anchorMax.y, top);
    }

    Screen& screen = Screen::Current();
};

TEST_F(SafeAreaTest, EveryCanvasIsRefittedAsTheInsetsOrTheWindowChange) {
    auto& first = AddPlainCanvas();
    auto& second = AddPlainCanvas();
    Step();
    ExpectSpan(second, 0, 1);
    EXPECT_FALSE(second.notchBg->IsOn());

    // The bottom rises by half its inset again, and the top stays clear of the notch.
    screen.topInset = 100;
    screen.bottomInset = 40;
    Step();
    // The bottom is 40 * 1.5 / 1000 = 0.06, and the top is 1 - 100 / 1000 = 0.9.
    ExpectSpan(second, 0.06f, 0.9f);
    EXPECT_TRUE(second.notchBg->IsOn());

    // The second takes over the watch.
    first.Owner().Destroy();
    Step();
    screen.size = {1000, 500};
    Step();
    // The insets stay the same but the height is now 500, so the fractions double: 60 / 500 = 0.12
    // and 1 - 100 / 500 = 0.8.
    ExpectSpan(second, 0.12f, 0.8f);
    EXPECT_TRUE(Scripts::CanvasHelper::group->IsLandscape);
    // The two helper classes keep separate groups, so the turn noticed by one leaves the other's
    // state alone.
    EXPECT_FALSE(Other::CanvasHelper::group->IsLandscape);
}

TEST_F(SafeAreaTest, TheMainScreensBottomBarMovesOnlyForAnInset) {
    Object& canvas = Canvas::MakeOnScreen(Root(), "canvas", 0);
    UiRect& shop = AddRect(canvas, Stretch(10, 50, 10, 20));
    Object& bar = UiRect::Make(canvas, "bar", At(Anchor::kBottom, {0, 30}, {100, 60}));
    canvas.Add<Other::CanvasHelper>(
        {.shopArea = shop,
         .bottomSafeArea = bar,
         .bottomSafePosition = UiRect::Make(canvas, "mark", At(Anchor::kBottom, {0, 90}, {0, 0}))},
        SafeAreaFitterWiring{.safeAreaTransform = AddRect(canvas, Stretch())});
    RunFor(0.2f);
    EXPECT_NEAR(bar.Position().y, 30, 0.01);
    EXPECT_NEAR(shop.WorldBounds().min.y, 20, 0.01);
    // The shop loses its top margin of 50 and reaches the top of the canvas, while its bottom
    // margin of 20 stays.
    EXPECT_NEAR(shop.WorldBounds().max.y, Other::CanvasHelper::group->GetCanvasSize().y, 0.01);

    screen.bottomInset = 40;
    RunFor(0.2f);
    // The bar goes to the height of the mark, 90, whatever the size of the inset.
    EXPECT_NEAR(bar.Position().y, 90, 0.01);
}

TEST_F(SafeAreaTest, WhatLiesUnderTheNotchIsPutAtItsAnchorLessTheLiftAndNothingMovesWithoutASafeArea) {
    // The inset is there in both rounds, so in the second it is the lack of a safe area alone that
    // keeps things still.
    screen.bottomInset = 100;
    for (const bool hasSafeArea : {true, false}) {
        Object& canvas = Canvas::MakeOnScreen(Root(), "canvas", 0);
        UiRect& shop = AddRect(canvas, Stretch(10, 50, 10, 20));
        UiRect& notch = AddRect(canvas, At(Anchor::kTop, {5, -40}, {100, 80}));
        canvas.Add<Other::CanvasHelper>(
            {.shopArea = shop, .upperNotchObjects = {notch}},
            SafeAreaFitterWiring{.safeAreaTransform =
                                     hasSafeArea ? AddRect(canvas, Stretch()) : Ref<UiRect>()});
        Step();
        const Vec2 notchAt = notch.GetPlacement().position;
        EXPECT_NEAR(notchAt.x, 5, 1e-4f);
        // The top anchor is at 1, and less the lift of 0.05 this gives 0.95 in place of the old
        // -40. The x of 5 is kept.
        EXPECT_NEAR(notchAt.y, hasSafeArea ? 1 - 0.05f : -40, 1e-4f);
        // Left alone, the width reads -20, which is the two side margins of 10.
        EXPECT_NEAR(shop.GetPlacement().size.x, hasSafeArea ? 32.21179f - 10 : -20, 1e-4f);
        // The canvas goes before the next round, so its helper can't take part in the fitting
        // there.
        canvas.Destroy();
        Step();
    }
}

} // namespace
} // namespace tarnvale
