#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace tarnvale {

struct TextSettings {
    enum class Align { Left, Centre, Right };

    /// UTF-8, with <b> and <color=#RRGGBBAA> tags.
    std::string text = {};
    /// The height of a line in canvas units. It shrinks as far as needed to fit the rectangle.
    float size = 48;
    Color color = kWhite;
    /// As a fraction of the size; about 0.1 reads well.
    float outline = 0;
    Color outlineColor = kClear;
    Align align = Align::Centre;
    /// Wrapped text starts at the top of its rectangle if it is aligned left; all other text is in the
    /// middle.
    bool wraps = false;
};

class Text : public Wired<TextSettings, Graphic> {
public:
    using Wired::Wired;

    Color& Tint() override { return color; }
};

} // namespace tarnvale
