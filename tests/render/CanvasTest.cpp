/*
 * Draws user interface elements into a small offscreen picture and compares single pixels with the
 * colours expected there. Each test hangs elements below one canvas with a black backdrop, draws,
 * and probes points given in canvas units from the middle of the screen. The probes lie in pairs
 * just inside and just outside an edge, so a shape that is slightly too large or too small fails.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Opacity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "render/Studio.h"

namespace tarnvale {
namespace {

using Fill = ImageSettings::FillMethod;

class Canvases : public Studio {
protected:
    // The backdrop makes black the sign of "nothing drawn here" for the probes.
    Canvases() { canvas.Add<Image>({.color = kBlack}); }

    /// 800 units square, in the middle of its parent.
    static Object& Square(Object& parent, Vec2 offset = Vec2{0}) {
        return UiRect::Make(parent, "square", At(offset, {800, 800}));
    }
    /// In canvas units from the middle of the screen.
    static Vec2 Pixel(float x, float y) { return kScreen / 2.f + Vec2{x, y} * Canvas::PixelsPerUnit(); }

    Object& canvas = Canvas::MakeOnScreen(root, "canvas", 0);
};

TEST_F(Canvases, ABoxHasRoundCornersAndARim) {
    Square(canvas).Add<Image>({.color = kRed, .cornerRadius = 200, .outline = 40, .outlineColor = kBlue});
    Draw();
    // At five units to a pixel, (380, 0) is 76 pixels right of the middle. The square ends at 400,
    // so its 40 wide rim covers 360 to 400.
    EXPECT_TRUE(Shows(Pixel(0, 0), kRed));
    EXPECT_TRUE(Shows(Pixel(380, 0), kBlue));
    EXPECT_TRUE(Shows(Pixel(410, 0), kBlack));
    // The corner's circle has its centre at (200, 200), and this point is about 255 away from it,
    // beyond the radius of 200.
    EXPECT_TRUE(Shows(Pixel(380, 380), kBlack));
}

TEST_F(Canvases, AFillShowsItsShareFromTheRightSide) {
    // A quarter of 800 fills from -400 to -200, hence the probes at -220 and -180. Radial fills
    // run clockwise from the top: 0.125 is 45 degrees, which takes in (150, 300) at 27 degrees but
    // not (300, 150) at 63.
    const struct {
        Fill method;
        float amount;
        Vec2 shown, hidden;
    } cases[] = {
        {Fill::Horizontal, 0.25f, {-220, 300}, {-180, 300}},
        {Fill::Vertical, 0.75f, {300, 180}, {300, 220}},
        {Fill::Radial, 0.125f, {150, 300}, {300, 150}},
        {Fill::Radial, 0.75f, {-300, -50}, {-300, 50}},
    };
    Image& image = Square(canvas).Add<Image>({.color = kRed});
    for (const auto& [method, amount, shown, hidden] : cases) {
        SCOPED_TRACE(amount);
        image.fillMethod = method;
        image.fillAmount = amount;
        Draw();
        EXPECT_TRUE(Shows(Pixel(shown.x, shown.y), kRed));
        EXPECT_TRUE(Shows(Pixel(hidden.x, hidden.y), kBlack));
    }
}

TEST_F(Canvases, ClippingAndOpacityReachEverythingBelow) {
    Object& frame = Square(canvas);
    frame.Add<ClipRect>();
    frame.Add<Opacity>().alpha = 0.5f;
    // The image is a grandchild of the frame and reaches from 0 to 800, so the clip at 400 cuts it
    // in half.
    Square(Square(frame), {400, 0}).Add<Image>({.color = kRed});
    EXPECT_EQ(Draw().drawCalls, 1);
    // Half transparent red over black gives the same colour as red darkened by half.
    EXPECT_TRUE(Shows(Pixel(380, 0), kRed.Darker(0.5f)));
    EXPECT_TRUE(Shows(Pixel(420, 0), kBlack));
}

TEST_F(Canvases, TextIsInkedInTheMiddleWithItsOutline) {
    Square(canvas).Add<Text>(
        {.text = "I", .size = 600, .color = kRed, .outline = 0.1f, .outlineColor = kBlue});
    Draw();
    // Probes at equal distances above and below the middle fail if the letter sits too high or too
    // low.
    EXPECT_TRUE(Shows(Pixel(0, 190), kRed));
    EXPECT_TRUE(Shows(Pixel(0, -190), kRed));
    EXPECT_TRUE(Shows(Pixel(0, 250), kBlue));
    EXPECT_TRUE(Shows(Pixel(0, 320), kBlack));
}

TEST_F(Canvases, SpritesSurviveAFullAtlasAndAMissingOneIsMagenta) {
    Square(canvas, {0, -500}).Add<Image>({.sprite = "plus", .color = kRed});
    Square(canvas, {0, 500}).Add<Image>({.sprite = "no-such-icon"});
    // No two of these fit in a new atlas. They take their room though they lie off the screen.
    for (const char* sprite : {"guide", "loading-picture"})
        Square(canvas, {90000, 0}).SetLocalScale(10).Add<Image>({.sprite = sprite});
    // Several frames are checked because the picture must stay right while the atlas fills up and
    // grows.
    for (int frame = 0; frame < 3; ++frame) {
        Draw();
        EXPECT_TRUE(Shows(Pixel(0, -500), kRed));
        // This is an outer corner of the square, which the arms of the plus leave empty.
        EXPECT_TRUE(Shows(Pixel(380, -880), kBlack));
        EXPECT_TRUE(Shows(Pixel(0, 500), {1, 0, 1}));
    }
    EXPECT_EQ(Draw().drawCalls, 2) << "the backdrop and the sprites, since the atlas has grown to hold them";
}

} // namespace
} // namespace tarnvale
