/*
 * Projects points of the world to sheets measured in pixels, with the camera's matrices taken once
 * for all points.
 */
#include "render/ui/Billboard.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"

namespace tarnvale {

Billboard::Billboard(const Camera& camera)
    : toClip(camera.Projection() * camera.View()), screenSize(Screen::Current().size),
      pixelsPerUnitNearby(camera.Projection()[1][1] * screenSize.y / 2) {}

std::optional<Painter::Sheet> Billboard::At(Vec3 position) const {
    const Vec4 clip = toClip * Vec4{position, 1};
    if (clip.z < -clip.w)
        return {};
    // With perspective, w grows with the distance. For a 90 degree view on a screen 1000 pixels
    // high, a unit takes 500 pixels at a w of 1, and 50 at 10.
    const float scale = pixelsPerUnitNearby / clip.w;
    return Painter::Sheet{
        .toPixels = {{scale, 0}, {0, scale}, (Vec2{clip} / clip.w + 1.f) * screenSize / 2.f},
        .clip = {Vec2{0}, screenSize},
        .depth = clip.z / clip.w};
}

} // namespace tarnvale
