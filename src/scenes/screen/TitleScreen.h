#pragma once

namespace tarnvale {

class Object;

/// The sky, the name and the picture of the game, over the whole window.
struct TitleScreen {
    /// The canvas.
    Object& object;
    /// Where more goes, clear of a notch.
    Object& safeArea;
};

TitleScreen AddTitleScreen(Object& parent, int sortOrder);

} // namespace tarnvale
