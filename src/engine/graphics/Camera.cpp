#include "engine/graphics/Camera.h"

#include "engine/input/Screen.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tarnvale {
namespace {

/// A window w times as wide as its frame sees w to the power of minus this as far up and down, and so w to
/// the power of one minus this as far across.
constexpr float kHeightGivenUp = 0.25f;

} // namespace

float Camera::HeightScale() const {
    const Vec2 size = Screen::Current().size;
    if (frameAspect <= 0 || size.y <= 0)
        return 1;
    const float wider = size.x / size.y / frameAspect;
    return wider < 1 ? 1 / wider : std::pow(wider, -kHeightGivenUp);
}

float Camera::VerticalAngle() const {
    const float scale = HeightScale();
    return scale == 1 ? fieldOfView
                      : glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * scale));
}

Mat4 Camera::View() const {
    const Vec3 eye = Owner().Position();
    return glm::lookAt(eye, eye + Owner().Forward(), Owner().Up());
}

Mat4 Camera::Projection() const {
    const Vec2 size = Screen::Current().size;
    return glm::perspective(glm::radians(VerticalAngle()), size.x / size.y, nearest, furthest);
}

Ray Camera::RayThrough(Vec2 pixel) const {
    const Vec2 size = Screen::Current().size;
    const Vec2 slope = (pixel * 2.f - size) / size.y * std::tan(glm::radians(VerticalAngle()) / 2);
    // Looking along +Z, the object's own +X is on the left.
    return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3(-slope.x, slope.y, 1))};
}

std::optional<Vec2> Camera::ToPixel(Vec3 point) const {
    const Vec4 clip = Projection() * View() * Vec4(point, 1);
    if (clip.w <= 0)
        return std::nullopt;
    return (Vec2(clip) / clip.w + 1.f) * 0.5f * Screen::Current().size;
}

} // namespace tarnvale
