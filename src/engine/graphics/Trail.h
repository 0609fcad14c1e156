#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

namespace tarnvale {

struct TrailColors {
    Color head = kWhite;
    Color tail = kClear;

    bool operator==(const TrailColors&) const = default;
};

struct TrailSettings {
    TrailColors colors = {};
    /// At the head; it narrows to nothing.
    float width = 0.8f;
    float seconds = 0.4f;
};

/// A streak behind a moving object, shown while it is enabled.
class Trail : public Wired<TrailSettings>, public Listed<Trail> {
public:
    using Wired::Wired;

    struct Point {
        Vec3 position;
        double time;
    };

    /// Oldest first.
    const std::vector<Point>& Points() const { return points; }

    void OnEnable() override { Enlist(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::vector<Point> points;
};

} // namespace tarnvale
