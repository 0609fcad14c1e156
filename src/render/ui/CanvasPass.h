#pragma once

namespace tarnvale {

class Painter;

/// Draws the canvases that stand in the world, the furthest first, and then those that cover the window.
void DrawCanvases(Painter& painter);

} // namespace tarnvale
