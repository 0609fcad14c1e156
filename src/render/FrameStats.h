#pragma once

namespace tarnvale {

/// What one frame asked of the graphics processor, over all its passes.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace tarnvale
