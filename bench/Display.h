#pragma once

#include "render/GlWindow.h"
#include "render/Renderer.h"

#include <GLES3/gl3.h>

namespace tarnvale {

/// A window of the usual size that nobody sees.
class Display {
public:
    /// Returns once the last pixel is filled.
    FrameStats Draw() {
        const FrameStats stats = renderer.DrawToWindow();
        glFinish();
        return stats;
    }

private:
    GlWindow window{{.title = "bench", .isOffscreen = true}};
    Renderer renderer;
};

} // namespace tarnvale
