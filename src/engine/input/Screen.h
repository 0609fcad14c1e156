#pragma once

#include "engine/core/Ambient.h"
#include "engine/math/Math.h"

namespace tarnvale {

/// The window, in pixels from its bottom left corner.
class Screen : public Ambient<Screen> {
public:
    explicit Screen(Vec2 size) : size(size) {}

    Vec2 size;
    /// What a notch and a home indicator cover.
    float topInset = 0;
    float bottomInset = 0;

    Rect SafeArea() const { return {{0, bottomInset}, {size.x, size.y - topInset}}; }
    bool IsLandscape() const { return size.x > size.y; }
};

} // namespace tarnvale
