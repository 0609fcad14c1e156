#pragma once

#include "engine/graphics/Quality.h"

#include <array>

namespace tarnvale {

/// What a level of render quality means. The interface is always drawn at full sharpness.
struct QualityLevel {
    /// Of the world's picture against the window. Above 1 it smooths edges, and without a graphics card
    /// it does so more cheaply than multisampling.
    float renderScale;
    int samples;
    /// The side of a square with as many texels as the shadow map.
    int shadowSide;
    /// 1 or 4; more make softer edges.
    int shadowTaps;
    /// The picture of the static things lasts until the camera moves. Their shadows are laid on it afresh in
    /// each frame, unless it is multisampled; then it is drawn afresh instead.
    bool movingThingsCastShadows;
    /// One particle in so many is shown.
    int particleStride;
    /// Faces that would cover less than this much of a pixel of the window are left out.
    float speck;
};

inline constexpr std::array<QualityLevel, Quality::kLevels> kQualityLevels{{
    {0.7f, 0, 768, 1, false, 3, 4},
    {1, 0, 1024, 1, false, 2, 0.7f},
    {1, 0, 1024, 1, true, 2, 0.7f},
    {1.25f, 0, 1152, 1, true, 1, 0.5f},
    {1, 4, 1536, 4, true, 1, 0.2f},
    {1.5f, 4, 2048, 4, true, 1, 0},
}};

} // namespace tarnvale
