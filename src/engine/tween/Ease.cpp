/*
 * Maps the passed fraction of a change to its progress along a chosen curve. `Eased` pins both
 * ends to exactly 0 and 1; in between, the back curves leave that range.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

#include <array>

namespace tarnvale {
namespace {

// Dips below 0 before it climbs: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875.
float InBack(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each half as long and so a quarter as high as the one before.
float OutBounce(float t) {
    struct Arc {
        float top;
        float halfWidth;
    };
    constexpr std::array<Arc, 4> kArcs{{{0, 1}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}}};
    // Stretches `t` over all the arcs, 0 to 2.75. At `t` = 0.5, `x` is 1.375, in the second arc,
    // which gives 1 - 0.25 + 0.0156, about 0.77.
    const float x = t * (kArcs.back().top + kArcs.back().halfWidth);
    for (const auto [top, halfWidth] : kArcs)
        if (x < top + halfWidth)
            return 1 - halfWidth * halfWidth + (x - top) * (x - top);
    return 1;
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine:
        return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutBack:
        // `InBack` turned end for end, so it overshoots 1 late instead: 1.0875 at 0.5.
        return 1 - InBack(1 - t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

} // namespace tarnvale
