/*
 * Turns the window's queued reports into one steady picture per frame. `BeginFrame` drops the
 * touches that ended in the last frame, marks the rest as still, and feeds reports to `Apply` in
 * order until one has to wait. Only then does it publish the keys, the pinch and the pointer.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace tarnvale {
namespace {

/// Pixels by which a finger may stray and still tap.
constexpr float kTapSlop = 12;

} // namespace

bool Input::IsAnyTouchOverUi() const {
    return std::ranges::any_of(touches, &Touch::isOverUi);
}

bool Input::KeyWentDown(Key key) const {
    return std::ranges::find(keys, key) != keys.end();
}

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.previous = touch.position;
    }
    // Later reports wait behind the first one refused, even those of other touches, so the order
    // holds. A quick press and release show as `Began` in one frame and `Ended` in the next.
    while (!reports.empty() && Apply(reports.front()))
        reports.pop_front();

    keys = std::exchange(reportedKeys, {});
    // The wheel restarts at 1 because its factors multiply. Fingers going from 100 to 110 pixels
    // apart give 1.1.
    pinch = std::exchange(wheel, 1.f) * FingerSpread();
    if (!touches.empty())
        pointer = touches.front().position;
}

/// False if the report has to wait for the next frame.
bool Input::Apply(const Report& report) {
    const auto touch = std::ranges::find(touches, report.id, &Touch::id);
    const Vec2 at = report.position;
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began)
            touches.push_back({.id = report.id, .position = at, .previous = at, .start = at});
        // A move without a press, such as a hovering mouse, adds no touch but still moves the
        // pointer.
        pointer = at;
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
        return false;
    touch->phase = report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    touch->position = at;
    // Once set, this stays set, so a finger that strays and comes back does not count as a tap.
    touch->isDrag = touch->isDrag || glm::distance(touch->start, at) > kTapSlop;
    return true;
}

float Input::FingerSpread() const {
    if (touches.size() != 2)
        return 1;
    const float before = glm::distance(touches[0].previous, touches[1].previous);
    const float now = glm::distance(touches[0].position, touches[1].position);
    // Fingers almost together would turn a tiny movement into a huge ratio.
    return before > kTapSlop && now > kTapSlop ? now / before : 1;
}

} // namespace tarnvale
