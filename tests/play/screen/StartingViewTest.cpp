/*
 * Checks what the camera shows at launch in windows of several shapes: whether the barrel counts
 * are large enough to read, inside the window and clear of buttons. World positions are projected
 * to pixels through the main camera and then tested against the window and the pointer router,
 * which tells whether a UI element lies there. The site layout supplies the places to look at, so
 * the tests need no positions of their own for machines, stage or track.
 */
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "play/GameFixture.h"
#include "scenes/site/Geography.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {
namespace {

using StartingViewTest = GameFixture;

/// In pixels, from the top of a count's box to its bottom.
constexpr float kReadable = 14;

bool IsInWindow(Vec2 pixel) {
    return Rect{Vec2(0), Screen::Current().size}.Contains(pixel);
}

bool IsOpen(Vec2 pixel) {
    return IsInWindow(pixel) && !PointerRouter::UiAt(pixel);
}

/// Where, in pixels, a count of barrels stands in the world: the middle and half the size of its pill.
struct Pill {
    Vec2 middle;
    Vec2 half;
};

Pill PillOf(const std::string& count) {
    const std::vector<Text*> texts = Scenes::Current().Root().GetAll<Text>();
    // Inactive texts are passed over, so a label that exists but is hidden ends in the exception
    // below and not in a measurement of something unseen.
    const auto text = std::ranges::find_if(
        texts, [&](const Text* text) { return text->Owner().label == count && text->Owner().IsActive(); });
    if (text == texts.end())
        throw std::runtime_error(count + " is not shown");
    const Object& pill = (*text)->Owner().GetInParents<Canvas>()->Owner();
    const Camera& camera = *Camera::Main();
    // The length of the matrix's first column is the scale along x, which turns the canvas size
    // into metres in the world.
    const Vec2 metres = pill.Get<UiRect>()->Size() * glm::length(Vec3(pill.WorldMatrix()[0]));
    const Vec2 middle = camera.ToPixel(pill.Position()).value();
    // Measures the scale at the pill's own distance by projecting a second point one metre up
    // along the camera. It has to be taken for each pill, as farther ones appear smaller.
    const float pixelsPerMetre =
        glm::distance(middle, camera.ToPixel(pill.Position() + camera.Owner().Up()).value());
    return {middle, metres * pixelsPerMetre / 2.f};
}

void ExpectReadable(const std::string& count) {
    EXPECT_GE(2 * PillOf(count).half.y, kReadable) << count;
}

void ExpectReadableAndInTheOpen(const std::string& count) {
    ExpectReadable(count);
    const auto [middle, half] = PillOf(count);
    // Where the round ends begin. For a half size of 20 by 8 it is 12, so the points tested are
    // the tips at 20 and the corners of the straight part at 12 by 8. The corners of the
    // surrounding box are left out, as the pill does not reach them.
    const float straight = half.x - half.y;
    for (const Vec2 edge : {Vec2{-half.x, 0}, Vec2{half.x, 0}, Vec2{-straight, -half.y},
                            Vec2{-straight, half.y}, Vec2{straight, -half.y}, Vec2{straight, half.y}})
        EXPECT_TRUE(IsOpen(middle + edge))
            << count << " at " << middle.x + edge.x << ", " << middle.y + edge.y;
}

TEST_F(StartingViewTest, EveryShapeOfWindowStartsWithTheCountsOfTheLandReadableAndInTheOpen) {
    for (const Vec2 window :
         {Vec2{462, 1080}, Vec2{540, 1080}, Vec2{540, 1260}, Vec2{540, 960}, Vec2{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        player.options.engine.screenSize = window;
        // The first shape launches the game and the later ones relaunch it, so the starting view
        // is worked out anew for each window.
        if (player.IsLaunched())
            Relaunch();
        else
            Start(Preset::Full);
        const Camera& camera = *Camera::Main();
        EXPECT_TRUE(IsOpen(camera.ToPixel(Site::kVisitorStage.centre).value()));
        for (const Site::MachinePlot& plot : Site::MachinePlots()) {
            if (plot.terrain != Site::Terrain::Land)
                continue;
            // Half a size to either side of the centre gives the four corners of the machine's
            // footprint.
            for (const float x : {-0.5f, 0.5f})
                for (const float z : {-0.5f, 0.5f})
                    EXPECT_TRUE(IsInWindow(
                        camera.ToPixel(plot.machine.ToWorld(Vec3{x, 0, z} * Site::Raised(plot.machine.size)))
                            .value()))
                        << plot.machine.centre.x << ", " << plot.machine.centre.z;
        }
        // Once the land machines have all started again.
        player.Wait(2.5);
        for (const char* count :
             {"storage.land.1", "storage.land.2", "storage.land.3", "storage.land.4", "refinery.stock"})
            ExpectReadableAndInTheOpen(count);
        // The carrier's count is held to its size alone; it may lie under a button.
        ExpectReadable("carrier.land");
    }
}

TEST_F(StartingViewTest, ALandscapeWindowStartsWithTheTrainsLoopBetweenTheSideButtons) {
    player.options.engine.screenSize = {1280, 720};
    Start(Preset::Full);
    const Camera& camera = *Camera::Main();
    // Walks the loop in steps of a hundredth, so the train is checked along its whole round and
    // not just where it starts.
    for (float at = 0; at < 1; at += 0.01f) {
        const Vec3 point = Site::TrainLoop()->PointAt(at);
        // The train's count rides this high above the track, and reaches this far to either side.
        const Vec3 count = point + kUp * 9.5f;
        for (const Vec3 seen : {point, count - Vec3{4.5f, 0, 0}, count + Vec3{4.5f, 0, 0}})
            EXPECT_TRUE(IsOpen(camera.ToPixel(seen).value())) << seen.x << ", " << seen.y << ", " << seen.z;
    }
}

} // namespace
} // namespace tarnvale
