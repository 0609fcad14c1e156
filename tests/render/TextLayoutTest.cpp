/*
 * Lays out short texts in a box and inspects the resulting letters: their codes, styles, places
 * and common size. The fixture turns a layout back into a string, so that line breaks can be
 * compared as text, and measures where the last letter ends. No drawing is involved.
 */
#include "render/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

class Typesetting : public testing::Test {
protected:
    // The box starts at the origin and y grows upwards, so a baseline above 0 is inside it. The
    // size of 50 is the one asked for; the layout may lower it.
    TextLayout Set(std::string_view text, Vec2 room, bool wraps = false) {
        return {font, text, {Vec2{0}, room}, {.size = 50, .wraps = wraps}};
    }
    /// With a line feed wherever the baseline drops.
    static std::u32string Read(const TextLayout& layout) {
        std::u32string text;
        for (std::size_t i = 0; i < layout.letters.size(); ++i) {
            if (i > 0 && layout.letters[i].at.y < layout.letters[i - 1].at.y)
                text += '\n';
            text += layout.letters[i].code;
        }
        return text;
    }
    // Tells the width only if the last letter is on the widest line, and needs at least one
    // letter.
    float RightEnd(const TextLayout& layout) {
        return layout.letters.back().at.x + font.Measure(layout.letters.back().code).advance * layout.size;
    }

    Font font;
};

TEST_F(Typesetting, TagsStyleTheirLettersAndAnythingElseIsShown) {
    // The two bytes of × make one letter, and the alpha 80 in hexadecimal is 128 of 255.
    const TextLayout layout = Set("a<b>b<color=#FF000080>×</color></b>d", {900, 90});
    ASSERT_EQ(Read(layout), U"ab×d");
    EXPECT_FALSE(layout.letters[0].isBold);
    EXPECT_TRUE(layout.letters[1].isBold);
    EXPECT_EQ(layout.letters[2].color, Color::Hex(0xFF0000, 128 / 255.f));
    EXPECT_FALSE(layout.letters[3].isBold || layout.letters[3].color);

    // A malformed opening tag is shown as it stands, yet the closing tag after it is still
    // swallowed.
    EXPECT_EQ(Read(Set("1<2 <color=#12>x</color>", {900, 90})), U"1<2 <color=#12>x");
    // A stray byte gives one question mark, and so does a three-byte sequence cut off after two.
    EXPECT_EQ(Read(Set("a\x80z\xE2\x82", {900, 90})), U"a?z?");
    EXPECT_EQ(Read(Set("", {900, 90})), U"");
}

TEST_F(Typesetting, LinesBreakBetweenWords) {
    const TextLayout layout = Set("one two three\nfour", {240, 900}, true);
    // The space at which a line breaks is not kept as a letter.
    EXPECT_EQ(Read(layout), U"one two\nthree\nfour");
    EXPECT_EQ(layout.size, 50);
}

TEST_F(Typesetting, TextShrinksJustEnoughToFit) {
    const TextLayout line = Set("a rather long label", {200, 90});
    EXPECT_NEAR(line.letters.front().at.x, 0, 0.1);
    // Filling the 200 exactly shows that the text shrank no further than it had to.
    EXPECT_NEAR(RightEnd(line), 200, 0.1);

    const TextLayout word = Set("Unbreakable", {100, 900}, true);
    // A word too wide for the box is not split, even with wrapping on; it shrinks instead.
    EXPECT_EQ(Read(word), U"Unbreakable");
    EXPECT_LE(RightEnd(word), 100.1);

    const TextLayout paragraph =
        Set("many small words that need several lines in so low a box", {300, 100}, true);
    EXPECT_GT(paragraph.letters.back().at.y, 0);
    // Shrinking has to take the new line breaks into account, or the text would end up smaller
    // than needed.
    EXPECT_GT(paragraph.size, 20);
}

} // namespace
} // namespace tarnvale
