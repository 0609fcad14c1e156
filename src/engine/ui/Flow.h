#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

struct FlowSettings {
    Vec2 spacing{0};
    /// Above the first row and below the last.
    float padding = 0;
    /// Whether its own height follows what it holds.
    bool fitsHeight = false;
};

/// Lays its children that are switched on in centred rows from the top, in sibling order: a list,
/// a row or a grid, by their widths. The children have fixed sizes.
class Flow : public Wired<FlowSettings> {
public:
    using Wired::Wired;

    void Arrange();

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

} // namespace tarnvale
