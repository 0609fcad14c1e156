/*
 * Checks how text is typed into a label, first as the list of strokes that TypeStrokes cuts a
 * string into, then as two writer components that add those strokes over simulated time. The
 * component tests read the label between calls to RunFor, so their expectations depend on the
 * delays passed in or built into the writers.
 */
#include "screen/typing/UiTextTypeWriter.h"
#include "screen/typing/UiTextTypeWriterColor.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

std::string Green(const std::string& character) {
    return "<b><color=#00FF00FF>" + character + "</color></b>";
}

class TypeWriterTest : public EngineFixture {
protected:
    Object& label = Root().AddChild("label");
    // Bound to the live text of the component, so it shows the current content at each check. It
    // must stay declared after label, which its initializer uses.
    const std::string& shown = label.Add<Text>({.text = "placeholder"}).text;
};

TEST(TypeStrokesTest, WholeCharactersAreColouredByTheirPositionIn16BitUnits) {
    using Strokes = std::vector<std::string>;
    // The emoji takes two 16-bit units, so the positions are a 0, ’ 1, emoji 2 and 3, b 4, c 5,
    // and the range 1 to 1 covers just the quote. In the next case c is at 3, and an end of 99
    // past the text is allowed.
    EXPECT_EQ(TypeStrokes("a’😀bc", kDefaultTypeColor, 1, 1), (Strokes{"a", Green("’"), "😀", "b", "c"}));
    EXPECT_EQ(TypeStrokes("😀bc", kDefaultTypeColor, 3, 99), (Strokes{"😀", "b", Green("c")}));
    // Colour parts are clamped to 0 to 1 and scaled to a byte: 2 gives FF, -1 gives 00, 0.5 gives
    // 80 and 0.2 gives 33.
    EXPECT_EQ(TypeStrokes("a", {2, -1, 0.5f, 0.2f}, 0, 0), Strokes{"<b><color=#FF008033>a</color></b>"});
}

TEST_F(TypeWriterTest, TheSecondTextReplacesTheFirstAfterAPauseAndIsPlain) {
    label.Add<UiTextTypeWriter>({.textPlayDelay = 1,
                                 .firstString = "ab",
                                 .secondText = true,
                                 .secondString = "cd",
                                 .startColorIndex = 1,
                                 .endColorIndex = 1});
    EXPECT_EQ(shown, "a");
    // The checks at 4.9 and 5.2 seconds enclose the moment of replacement.
    RunFor(4.9f);
    EXPECT_EQ(shown, "a" + Green("b"));
    RunFor(0.3f);
    EXPECT_EQ(shown, "c");
    RunFor(1);
    EXPECT_EQ(shown, "cd");
}

TEST_F(TypeWriterTest, ANewTextEndsTheTypingOfTheOld) {
    auto& writer = label.Add<UiTextTypeWriter>(
        {.textPlayDelay = 0.1f, .firstString = "a long text", .startColorIndex = 0, .endColorIndex = 0});
    EXPECT_EQ(shown, "a") << "an end of 0 from the scene colours nothing";
    // Unlike the same 0 and 0 in the component's settings, this range colours the first character.
    writer.SetTextString("new", kDefaultTypeColor, 0, 0);
    // Long enough for the old 11 characters at 0.1 seconds apiece, so a typing that went on would
    // show.
    RunFor(3);
    EXPECT_EQ(shown, Green("n") + "ew");
}

TEST_F(TypeWriterTest, TheColourWriterTypesAllOfItsTextOnceAndIsEmptyWhenShownAgain) {
    label.Add<UiTextTypeWriterColor>({.firstString = "abcdef"});
    RunFor(0.05f);
    EXPECT_EQ(shown, Green("a"));
    RunFor(0.15f);
    EXPECT_EQ(shown, Green("a") + "bcdef");
    label.SetActive(false).SetActive(true);
    RunFor(1);
    EXPECT_EQ(shown, "");
}

} // namespace
} // namespace tarnvale
