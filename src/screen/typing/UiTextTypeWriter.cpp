/*
 * Types a text, and on request a second one in its place, by appending strokes with a pause after
 * each. OnCreate and SetTextString both start PlayText and keep its timer, through which
 * SetTextString can end a run.
 */
#include "screen/typing/UiTextTypeWriter.h"

#include "engine/scene/Object.h"

namespace tarnvale::inline Others {
namespace {

constexpr float kPauseBeforeSecondText = 3;

} // namespace

void UiTextTypeWriter::SetTextString(std::string firstText, Color color, int stColor, int endColor) {
    firstString = std::move(firstText);
    typeTextColor = color;
    startColorIndex = stColor;
    endColorIndex = endColor;
    Clear();
    // Without the cancel, the old run would go on adding its strokes between the new ones.
    typing.Cancel();
    typing = Run(PlayText());
}

void UiTextTypeWriter::OnCreate() {
    if (endColorIndex == 0)
        startColorIndex = endColorIndex = -1;
    Clear();
    if (!isAutoStop)
        typing = Run(PlayText());
}

void UiTextTypeWriter::Clear() {
    // Looked up at each clearing, so SetTextString does not depend on OnCreate having run.
    _txt = Owner().Get<Text>();
    _txt->text.clear();
}

Sequence UiTextTypeWriter::PlayText() {
    // An empty first text ends the run here, so a second text is not typed either.
    if (firstString.empty())
        co_return;
    for (const std::string& stroke :
         TypeStrokes(firstString, typeTextColor, startColorIndex, endColorIndex)) {
        _txt->text += stroke;
        co_await Seconds(textPlayDelay);
    }
    if (!secondText)
        co_return;
    co_await Seconds(kPauseBeforeSecondText);
    Clear();
    for (const std::string& stroke : TypeStrokes(secondString)) {
        _txt->text += stroke;
        co_await Seconds(textPlayDelay);
    }
}

} // namespace tarnvale::inline Others
