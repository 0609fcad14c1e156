/*
 * Turns a title and a starred sentence into an InformationString, and builds the guide's card that
 * shows it. Line removes the stars and keeps the stretch between them as a pair of indices, which
 * Print and Type both pass on. AddSpeech leaves the card's texts empty, so one of those two has to
 * be called on the result. AddAside does that itself, with Print, and shrinks the card.
 */
#include "scenes/tutorial/Speech.h"

#include "engine/ui/ClipRect.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/Widgets.h"
#include "screen/tutorial/TutorialCharcterAnimation.h"

namespace tarnvale {

namespace {

using namespace Ui;

constexpr Color kStress = Color::Hex(0xE8590C);
constexpr Vec2 kGuideSize{376, 470};
constexpr float kBobHeight = 20;
constexpr float kTextLeft = 384;

/// Her picture ends at the waist, so she stands behind the card's lower edge and never clears it.
void AddGuide(Object& card) {
    // Reaches 470 above the card, to make room for her head, and stops at the card's lower rim,
    // where the clip cuts her off.
    Object& window = AddGroup(card, "guide", Stretch(0, -kGuideSize.y, 0, kRim + kLip));
    window.Add<ClipRect>();
    // The height comes to 470 / 2 - 20 - 8 = 207, so her picture begins 28 below the window.
    // Raised by the full bob of 20 it still begins 8 below, and its cut edge stays hidden.
    const Vec2 middle{196, kGuideSize.y / 2 - kBobHeight - 8};
    Object& shadow =
        AddBox(window, At(Anchor::kBottomLeft, {middle.x, 40}, {340, 340}), kInsetColor, 170).Owner();
    Object& character = AddPicture(window, At(Anchor::kBottomLeft, middle, kGuideSize), "guide").Owner();
    Object& top = AddGroup(window, "top", At(Anchor::kBottomLeft, middle + Vec2(0, kBobHeight), {0, 0}));
    window.Add<TutorialCharcterAnimation>(
        {.character = character, .shadow = shadow, .characterUpTarget = top});
}

} // namespace

InformationString Line(std::string title, std::string text) {
    InformationString line{
        .titleText = std::move(title), .infoText = std::move(text), .typeTextColor = kStress};
    if (const std::size_t start = line.infoText.find('*'); start != std::string::npos) {
        line.startColorIndex = static_cast<int>(start);
        // Must be worked out before the stars go. One is taken off for the opening star and one
        // more to land on the last letter: in "Tap *LEVEL UP* at" the stars are at 4 and 13, and
        // the stretch is 4 to 11. Without a star the indices keep their defaults.
        line.endColorIndex = static_cast<int>(line.infoText.rfind('*')) - 2;
        std::erase(line.infoText, '*');
    }
    return line;
}

void Speech::Print(const InformationString& line) const {
    title.text = line.titleText;
    // The strokes are appended, so the text has to be empty beforehand, as AddSpeech leaves it. A
    // second Print would add to the first.
    for (const std::string& stroke :
         TypeStrokes(line.infoText, line.typeTextColor, line.startColorIndex, line.endColorIndex))
        text.text += stroke;
}

UiTextTypeWriter& Speech::Type(const InformationString& line) const {
    title.text = line.titleText;
    return text.Owner().Add<UiTextTypeWriter>({.textPlayDelay = 0.015f,
                                               .firstString = line.infoText,
                                               .startColorIndex = line.startColorIndex,
                                               .endColorIndex = line.endColorIndex,
                                               .typeTextColor = line.typeTextColor});
}

Speech AddSpeech(Object& parent, Vec2 anchor, Vec2 position) {
    Object& object = AddGroup(parent, "speech", At(anchor, position, Speech::kSize));
    Object& frame = AddGroup(object, "frame");
    // The pop-in runs on this inner frame, which leaves the outer object's scale free for callers
    // such as AddAside.
    frame.Add<Motion>(Motion::PopIn(0.6f));
    AddBox(frame, Stretch(-2, 16, -2, -16), Palette::kOil.WithAlpha(0.3f), 60);
    Object& card = AddCard(frame, Stretch(), Palette::kCard, 56);
    AddGuide(card);

    // Its middle is half its width past kTextLeft, so its left edge lines up with the text column.
    Object& tab = AddCard(card, At(Anchor::kTopLeft, {kTextLeft + 310, -4}, {620, 112}), Palette::kSpeed, 56);
    Text& title = AddOutlined(tab, Stretch(36, 0, 36, kLip), "", 58, "tutorial.title");
    Text& text = AddBody(card, Stretch(kTextLeft + 8, 74, 30, 30), "", 50, "tutorial.text");
    text.align = Text::Align::Left;
    return {object, title, text};
}

Object& AddAside(Object& column, float down, const InformationString& line, std::string label) {
    const Speech speech = AddSpeech(column, Anchor::kTop, {0, -down});
    speech.title.Owner().label = label + ".title";
    speech.text.Owner().label = std::move(label);
    // Made larger to make up for the scale below: 58 * 0.69 is about 40, where the usual 50 would
    // come to under 35.
    speech.text.size = 58;
    speech.Print(line);
    return speech.object.SetLocalScale(0.69f);
}

} // namespace tarnvale
