#include "engine/camera/TouchCamera.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {
namespace {

/// Rates per second: how fast a glide dies away, how fast it takes up the finger's speed, and how fast
/// a zoom beyond the limits springs back.
constexpr float kFriction = 5;
constexpr float kGrip = 25;
constexpr float kSpring = 10;
/// Degrees by which a pinch can stretch beyond the limits.
constexpr float kZoomGive = 2;
constexpr float kRestingSpeed = 0.05f;

float Approach(float rate) {
    return 1 - std::exp(-rate * Time::Delta());
}

} // namespace

Vec3 TouchCamera::Focus() const {
    return GroundUnder(Screen::Current().size / 2.f);
}

void TouchCamera::PanTo(Vec3 point) {
    const Vec3 forward = Owner().Forward();
    velocity = Vec3(0);
    Shift(point - forward * (point.y / forward.y) - Focus());
}

void TouchCamera::LateUpdate() {
    if (!gate()) {
        velocity = Vec3(0);
        return;
    }
    Drag();
    Zoom();
}

Vec3 TouchCamera::GroundUnder(Vec2 pixel) const {
    constexpr float kFlattest = -0.05f;
    const Ray ray = camera->RayThrough(pixel);
    return ray.At(-ray.origin.y / std::min(ray.direction.y, kFlattest));
}

void TouchCamera::Drag() {
    const auto& touches = Input::Current().Touches();
    if (touches.size() == 1 && touches[0].isDrag && !touches[0].beganOverUi) {
        const Vec3 step = GroundUnder(touches[0].previous) - GroundUnder(touches[0].position);
        if (Time::Delta() > 0)
            velocity = glm::mix(velocity, step / Time::Delta(), Approach(kGrip));
        Shift(step);
    } else if (!touches.empty() || glm::length(velocity) < kRestingSpeed) {
        velocity = Vec3(0);
    } else {
        Shift(velocity * Time::Delta());
        velocity *= 1 - Approach(kFriction);
    }
}

void TouchCamera::Zoom() {
    float& view = camera->fieldOfView;
    if (const float pinch = Input::Current().Pinch(); pinch != 1 && !Input::Current().IsAnyTouchOverUi())
        view = glm::clamp(view / pinch, minFieldOfView - kZoomGive, maxFieldOfView + kZoomGive);
    else
        view += (glm::clamp(view, minFieldOfView, maxFieldOfView) - view) * Approach(kSpring);
}

// A flight may have left the view outside the bounds; then it can go back, but no further out.
void TouchCamera::Shift(Vec3 step) {
    const Vec3 focus = Focus();
    const Vec2 from{focus.x, focus.z};
    const Vec2 to =
        glm::clamp(from + Vec2(step.x, step.z), glm::min(bounds.min, from), glm::max(bounds.max, from));
    Owner().SetPosition(Owner().Position() + Vec3(to.x - from.x, 0, to.y - from.y));
}

} // namespace tarnvale
