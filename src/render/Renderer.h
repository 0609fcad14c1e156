#pragma once

#include "render/FrameStats.h"
#include "render/Picture.h"

#include <memory>

namespace tarnvale {

/// Draws the running engine at its screen's size and its quality level: the world through the main camera,
/// the canvases that stand in it, then those on the screen. Drawing changes nothing in the game.
/// It needs a `GlWindow` for as long as it lives, and may outlive any number of engines.
class Renderer {
public:
    /// Throws `std::runtime_error` if the shaders or the font are missing.
    Renderer();
    ~Renderer();

    /// `GlWindow::Present` shows it.
    FrameStats DrawToWindow();
    FrameStats DrawToPicture(Picture& picture);
    /// Throws `std::runtime_error` if the file cannot be written.
    FrameStats DrawToPng(const std::filesystem::path& file);

private:
    struct Parts;

    FrameStats Draw(unsigned framebuffer);

    std::unique_ptr<Parts> parts;
};

} // namespace tarnvale
