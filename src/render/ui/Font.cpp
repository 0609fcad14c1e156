/*
 * Measures glyphs and turns them into signed distance fields. Each glyph is drawn by SDL_ttf at
 * one fixed size, cut out of its line and framed with a margin; then each pixel's distance to the
 * edge of the ink is stored as alpha. Measurements are in ems and are kept for each letter, while
 * a field is worked out afresh on each call.
 */
#include "render/ui/Font.h"

#include "render/Assets.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarnvale {

namespace {

constexpr int kPixelsPerEm = 64;
constexpr int kReach = static_cast<int>(Font::kFieldReach * kPixelsPerEm);

/// Signed distances to the edge of the ink. Each pixel on the edge offers its neighbourhood the point where
/// the edge crosses it, judged by how much of it is covered.
Picture FieldOf(const Picture& ink) {
    const auto cover = [&](int x, int y) { return static_cast<float>(ink.At(x, y).a) / 255; };
    // Squared distances, which spare a root for each comparison. They start at the full reach, so
    // pixels far from any edge keep that value.
    std::vector<float> nearest(ink.pixels.size(), kReach * kReach);
    const auto offer = [&](Vec2 edge) {
        const glm::ivec2 from = glm::max(glm::ivec2{edge} - kReach, 0);
        const glm::ivec2 to = glm::min(glm::ivec2{edge} + kReach + 1, ink.size - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 gap = Vec2{x, y} - edge;
                float& best = nearest[y * ink.size.x + x];
                best = std::min(best, glm::dot(gap, gap));
            }
        }
    };
    for (int y = 0; y + 1 < ink.size.y; ++y) {
        for (int x = 0; x + 1 < ink.size.x; ++x) {
            for (const glm::ivec2 step : {glm::ivec2{1, 0}, glm::ivec2{0, 1}}) {
                const float here = cover(x, y);
                const float next = cover(x + step.x, y + step.y);
                // Only neighbours on different sides of one half have an edge between them, so the
                // divisor cannot be zero. Covers of 0.9 and 0.4 put it at 0.4 / 0.5, or 0.8 of the
                // way to the next pixel.
                if ((here < 0.5f) != (next < 0.5f))
                    offer(Vec2{x, y} + Vec2{step} * (here - 0.5f) / (here - next));
            }
        }
    }

    Picture field{ink.size};
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        const float depth = std::sqrt(nearest[i]) * (ink.pixels[i].a > 127 ? 1.f : -1.f);
        // Maps the reach outside to 0, the edge to 128 and the reach inside to 255. The starting
        // value above keeps distances within the reach, so the result fits a byte.
        field.pixels[i] = {255, 255, 255, std::lround(127.5f * (1 + depth / kReach))};
    }
    return field;
}

} // namespace

Font::Font() {
    TTF_Init();
    face = TTF_OpenFont(AssetPath("font.otf").c_str(), kPixelsPerEm);
    if (!face) {
        // The destructor does not run when the constructor throws, so the library is shut down
        // here.
        TTF_Quit();
        throw std::runtime_error("cannot read " + AssetPath("font.otf").string());
    }
    // Hinting would bend the outlines to the pixel grid of this one size.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
}

Font::~Font() {
    TTF_CloseFont(face);
    TTF_Quit();
}

const Font::Glyph& Font::Measure(char32_t letter) {
    const auto [entry, isNew] = glyphs.try_emplace(letter);
    // The entry is already in the map, so each letter is measured once. Metrics become ems: an
    // advance of 32 pixels is 0.5.
    if (isNew) {
        glm::ivec2 min{0};
        glm::ivec2 max{0};
        int advance = 0;
        TTF_GlyphMetrics32(face, letter, &min.x, &max.x, &min.y, &max.y, &advance);
        entry->second = {static_cast<float>(advance) / kPixelsPerEm,
                         {Vec2{min} / Vec2{kPixelsPerEm}, Vec2{max} / Vec2{kPixelsPerEm}}};
    }
    return entry->second;
}

Picture Font::DistanceField(char32_t letter) {
    const Rect box = Measure(letter).ink;
    // Dividing by 64 and multiplying again is exact in floating point, so the cast gives back the
    // whole pixels measured.
    const glm::ivec2 size = box.Size() * Vec2{kPixelsPerEm};
    // The glyph comes back on a whole line, moved right or down if it would stick out of it.
    const Picture line = Picture::Take(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}));
    // Rows count down from the top of the line, glyph heights up from the baseline: with an ascent
    // of 60, a glyph 45 high starts at row 15. A negative corner becomes 0, in step with the
    // shift.
    const glm::ivec2 corner =
        glm::max(glm::ivec2{box.min.x * kPixelsPerEm, TTF_FontAscent(face) - box.max.y * kPixelsPerEm}, 0);

    // The margin gives the field room to fade out on all sides.
    Picture ink{size + 2 * kReach};
    // Never reads beyond the line. If no surface came back, the line is empty, nothing is copied
    // and the field is 0 throughout.
    const glm::ivec2 copied = glm::min(size, line.size - corner);
    for (int y = 0; y < copied.y; ++y) {
        for (int x = 0; x < copied.x; ++x)
            ink.At(x + kReach, y + kReach) = line.At(x + corner.x, y + corner.y);
    }
    return FieldOf(ink);
}

} // namespace tarnvale
