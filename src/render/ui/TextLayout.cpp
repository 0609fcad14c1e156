/*
 * Sets marked-up text into a box. `Parse` turns the text into letters with their style, `Break`
 * cuts them into lines measured in ems, and the constructor repeats the breaking at smaller sizes
 * until the lines fit, then gives each letter its place. Lines index the parsed letters; the
 * spaces and line feeds at which they break are left out of the final `letters`.
 */
#include "render/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

namespace tarnvale {

namespace {

using Letter = TextLayout::Letter;

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.95f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr char32_t kUnreadable = U'?';

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Works on a copy, so a malformed tag leaves `text` as it was and its `<` is shown as a letter.
std::optional<Color> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Skip(rest, "<color=#"))
        return {};
    std::uint32_t value = 0;
    const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    rest.remove_prefix(digits);
    if ((digits != 6 && digits != 8) || !Skip(rest, ">"))
        return {};
    text = rest;
    return digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

// The lead byte's high ones give the length: E2 82 AC has three and yields 20AC. A byte that
// breaks a sequence stays in `text` for the next call, so one bad letter does not swallow the one
// after it. `text` must not be empty.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 1 || length > 4)
        return kUnreadable;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kUnreadable;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::vector<Letter> Parse(std::string_view text) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    bool isBold = false;
    while (!text.empty()) {
        if (Skip(text, "<b>")) {
            isBold = true;
        } else if (Skip(text, "</b>")) {
            isBold = false;
        } else if (const auto color = TakeColorTag(text)) {
            colors.push_back(*color);
        } else if (Skip(text, "</color>")) {
            if (!colors.empty())
                colors.pop_back();
        } else {
            letters.push_back({.code = TakeCode(text), .isBold = isBold});
            if (!colors.empty())
                letters.back().color = colors.back();
        }
    }
    return letters;
}

/// A run of letters; its width is in ems.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Breaks at line feeds, and at the last space that keeps a line within `room`. Words stay whole.
std::vector<Line> Break(Font& font, const std::vector<Letter>& letters, float room) {
    std::vector<Line> lines;
    Line line;
    std::optional<Line> upToSpace;
    for (; line.end < letters.size(); ++line.end) {
        const char32_t code = letters[line.end].code;
        const float advance = font.Measure(code).advance;
        const bool overflows = code != ' ' && upToSpace && line.width + advance > room;
        if (code == '\n' || overflows) {
            lines.push_back(code == '\n' ? line : *upToSpace);
            // The loop's increment then moves past the space or line feed, and the letters after
            // it are measured anew on their own line.
            line = {lines.back().end + 1, lines.back().end};
            upToSpace.reset();
            continue;
        }
        if (code == ' ')
            upToSpace = line;
        line.width += advance;
    }
    // Even an empty text gives one line, which `Extent` relies on.
    lines.push_back(line);
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            1 + kLineHeight * static_cast<float>(lines.size() - 1)};
}

} // namespace

TextLayout::TextLayout(Font& font, std::string_view text, const Rect& box, const Style& style)
    : size(style.size) {
    const std::vector<Letter> parsed = Parse(text);
    const Vec2 room = box.Size();
    const Vec2 limit = glm::mix(Vec2{kNoLimit}, room, glm::greaterThan(room, Vec2{0}));
    std::vector<Line> lines;
    // Text that does not wrap has the same lines at any size, so it goes straight to `largest`;
    // wrapping text loses at most 5% a pass, as from 20 to 19, and is broken again.
    for (;;) {
        lines = Break(font, parsed, style.wraps ? limit.x / size : kNoLimit);
        // The floor avoids dividing by the zero width of an empty text.
        const Vec2 fit = limit / glm::max(Extent(lines), 1e-3f);
        const float largest = std::min(fit.x, fit.y);
        if (largest >= size)
            break;
        // Smaller letters may wrap into fewer lines, so a wrapping text comes down by steps.
        size = std::max(largest, style.wraps ? size * kShrinkStep : 0);
    }

    // Each line is one em high with its capitals in the middle, which is what looks centred on a button.
    const float top = box.max.y - (room.y - Extent(lines).y * size) * (1 - style.alignment.y);
    // At size 20 with capitals of 0.7 em, the baseline is 17 below the top: the capitals take 14
    // and leave 3 above and below.
    Vec2 pen{0, top - size * (1 + font.CapitalHeight()) / 2};
    for (const Line& line : lines) {
        pen.x = box.min.x + (room.x - line.width * size) * style.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            letters.emplace_back(parsed[i]).at = pen;
            pen.x += font.Measure(parsed[i].code).advance * size;
        }
        pen.y -= kLineHeight * size;
    }
}

} // namespace tarnvale
