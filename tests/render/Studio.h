#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/offline/OfflinePlatform.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"

#include <gtest/gtest.h>

namespace tarnvale {

/// An empty scene on a small screen, and the means to look at its pixels.
class Studio : public testing::Test {
protected:
    /// Five canvas units to a pixel.
    static constexpr Vec2 kScreen{225, 400};

    FrameStats Draw() { return renderer.DrawToPicture(picture); }

    /// From the bottom left, as the engine counts.
    Color PixelAt(Vec2 pixel) const {
        const Vec4 p =
            Vec4{picture.At(static_cast<int>(pixel.x), picture.size.y - 1 - static_cast<int>(pixel.y))};
        return {p.r / 255, p.g / 255, p.b / 255};
    }

    testing::AssertionResult Shows(Vec2 pixel, Color wanted) const {
        const Color seen = PixelAt(pixel);
        if (glm::distance(Vec3{seen.r, seen.g, seen.b}, Vec3{wanted.r, wanted.g, wanted.b}) < 0.04f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    GlWindow window{{.title = "Test", .size = kScreen, .isOffscreen = true}};
    Renderer renderer;
    OfflinePlatform platform;
    Engine engine{{.screenSize = kScreen}};
    Object& root = Scenes::Current().Root();
    Picture picture;
};

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kBlack{0, 0, 0};

} // namespace tarnvale
