#include "engine/graphics/Trail.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {

void Trail::LateUpdate() {
    constexpr int kMostPoints = 10;
    const double now = Time::Now();
    std::erase_if(points, [&](const Point& point) { return now - point.time > seconds; });
    // The newest point rides with the object until it is far enough in time from the one before.
    if (points.size() >= 2 && points.back().time - points[points.size() - 2].time < seconds / kMostPoints)
        points.pop_back();
    points.push_back({Owner().Position(), now});
}

void Trail::OnDisable() {
    Delist();
    points.clear();
}

} // namespace tarnvale
