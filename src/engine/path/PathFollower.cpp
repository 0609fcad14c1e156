/*
 * Turns speed and frame time into a fraction of the path's length each update, then covers it in
 * strides, placing the object and letting its sensors look after each one. What a sensor reports
 * can pause the follower between strides, and it then stays at that stride.
 */
#include "engine/path/PathFollower.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {

void PathFollower::SetPosition(float value) {
    position = glm::clamp(value, 0.f, 1.f);
    // A jump is not travel: with the old centre kept, the sensors would sweep the gap and report
    // what lies in it.
    sensors.ForgetWay();
    Place();
}

void PathFollower::Stop() {
    Pause();
    SetPosition(0);
}

void PathFollower::OnCreate() {
    sensors.Gather(Owner());
    Place();
}

void PathFollower::Update() {
    const float distance = speed * Time::Delta();
    if (!playing || !path || !(distance > 0))
        return;
    if (position >= 1) {
        if (!loops)
            return;
        position = 0;
    }

    const float from = position;
    // On a path of 50 units, a move of 2 from 0.5 aims for 0.54; a mark at 0.52 cuts it there and
    // the rest is dropped.
    const float to = std::min(from + distance / path->Length(), NextHalt());
    const int strides = sensors.StridesFor((to - from) * path->Length());
    for (int stride = 1; stride <= strides && playing; ++stride) {
        position = stride == strides ? to : glm::mix(from, to, static_cast<float>(stride) / strides);
        Place();
        sensors.Sense();
    }
    if (position >= 1) {
        playing = playing && loops;
        onEndReached.Raise();
    }
}

float PathFollower::NextHalt() const {
    // Strictly above the position, so a follower standing on a mark is not held there again.
    const auto mark = std::ranges::upper_bound(marks, position);
    return mark == marks.end() ? 1 : std::min(*mark, 1.f);
}

void PathFollower::Place() {
    if (!path)
        return;
    Owner().SetPosition(path->PointAt(position));
    if (facing == Facing::Unchanged)
        return;
    Vec3 direction = path->DirectionAt(position);
    if (facing == Facing::Level)
        direction.y = 0;
    // Level and going straight up, it keeps the heading that it had.
    if (glm::length(direction) > 1e-3f)
        Owner().SetRotation(LookRotation(direction));
}

} // namespace tarnvale
