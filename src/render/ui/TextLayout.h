#pragma once

#include "engine/math/Color.h"
#include "render/ui/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarnvale {

/// A text set into a box: marked up, broken into lines, shrunk to fit and aligned.
struct TextLayout {
    struct Style {
        /// Of an em, before any shrinking.
        float size = 1;
        bool wraps = false;
        /// From (0, 0), bottom left, to (1, 1), top right.
        Vec2 alignment{0.5f};
    };

    struct Letter {
        char32_t code = 0;
        bool isBold = false;
        /// From a colour tag.
        std::optional<Color> color{};
        /// The left end of its baseline.
        Vec2 at{0};
    };

    /// `text` is UTF-8 with `<b>` and `<color=#RRGGBB[AA]>` tags. Any other tag is shown as it stands.
    /// A box with no width or no height sets no limit that way.
    TextLayout(Font& font, std::string_view text, const Rect& box, const Style& style);

    float size;
    std::vector<Letter> letters;
};

} // namespace tarnvale
