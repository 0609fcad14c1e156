#pragma once

#include "engine/graphics/Quality.h"

#include <array>

namespace tarnvale {

/// What a level of render quality means. The interface is always drawn at full sharpness.
struct QualityLevel {
    /// Of the world's picture against the window.
    float renderScale;
    int samples;
    /// The side of a square with as many texels as the shadow map. With 0 there are no shadows.
    int shadowSide;
    /// 1 or 4; more make softer edges.
    int shadowTaps;
    bool movingThingsCastShadows;
    /// One particle in so many is shown.
    int particleStride;
};

inline constexpr std::array<QualityLevel, Quality::kLevels> kQualityLevels{{
    {0.75f, 0, 768, 1, false, 3},
    {1, 0, 1024, 1, false, 2},
    {1, 0, 1024, 1, true, 1},
    {1, 4, 1280, 1, true, 1},
    {1, 4, 1792, 4, true, 1},
    {1.5f, 4, 2560, 4, true, 1},
}};

} // namespace tarnvale
