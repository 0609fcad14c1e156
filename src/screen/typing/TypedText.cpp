/*
 * Cuts a UTF-8 text into the pieces that a type-writer appends one by one. Each piece is a whole
 * character with its own closed tags, so the text shown is well formed after every stroke.
 */
#include "screen/typing/TypedText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tarnvale {
namespace {

/// A character of this many bytes takes two 16-bit units.
constexpr std::size_t kLongestCharacter = 4;

// The clamp keeps the result within two hex digits: 0.5 gives 128, and 1.5 gives 255.
int ToByte(float channel) {
    return static_cast<int>(std::lrint(std::clamp(channel, 0.f, 1.f) * 255));
}

// Bytes of the form 10xxxxxx continue a character, so the search stops at the next byte of another
// form. The text must not be empty, as the search begins at its second byte.
std::string_view FirstCharacter(std::string_view text) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return {text.begin(), std::find_if(text.begin() + 1, text.end(), startsCharacter)};
}

} // namespace

std::vector<std::string> TypeStrokes(std::string_view text, Color color, int first, int last) {
    const std::string colorCode = fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g),
                                              ToByte(color.b), ToByte(color.a));
    std::vector<std::string> strokes;
    for (int position = 0; !text.empty();) {
        const std::string_view character = FirstCharacter(text);
        strokes.push_back(position >= first && position <= last
                              ? fmt::format("<b><color={}>{}</color></b>", colorCode, character)
                              : std::string(character));
        // In a text of "a", an emoji of four bytes and "b", the positions are 0, 1 and 3.
        position += character.size() == kLongestCharacter ? 2 : 1;
        text.remove_prefix(character.size());
    }
    return strokes;
}

} // namespace tarnvale
