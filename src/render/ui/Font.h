#pragma once

#include "engine/math/Math.h"
#include "render/Picture.h"

#include <unordered_map>

struct _TTF_Font;

namespace tarnvale {

/// The game's typeface. Every measure is in ems, with y up from the baseline.
class Font {
public:
    /// How far a glyph's distance field reaches to either side of its edge.
    static constexpr float kFieldReach = 0.25f;

    struct Glyph {
        float advance = 0;
        /// Of no size for a space.
        Rect ink;
    };

    /// Throws `std::runtime_error` if the font file is missing.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& Measure(char32_t letter);
    float CapitalHeight() { return Measure('H').ink.max.y; }
    /// Covers the ink and `kFieldReach` around it. Alpha is a half on the edge and rises inwards, which lets
    /// one picture be drawn sharp at any size and with any outline.
    Picture DistanceField(char32_t letter);

private:
    _TTF_Font* face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace tarnvale
