/*
 * Types a story stroke by stroke, either by itself when the object is first enabled or when asked.
 * Both ways run Type, which adds to the text already there without clearing it.
 */
#include "screen/typing/UiTextTypeWriterColor.h"

#include "engine/scene/Object.h"

namespace tarnvale::inline Helpers {
namespace {

constexpr float kUntilNextFrame = 0.0000001f;

} // namespace

void UiTextTypeWriterColor::PlayTextDialogues() {
    StopTextDialogues();
    dialogue = Run(Type());
}

void UiTextTypeWriterColor::SetTextEmpty() {
    if (_txt)
        _txt->text.clear();
}

void UiTextTypeWriterColor::OnCreate() {
    _txt = Owner().Get<Text>();
}

// The typing starts here, after the clearing, which would otherwise wipe its first character.
void UiTextTypeWriterColor::OnEnable() {
    SetTextEmpty();
    // The exchange comes first, so the first showing is used up even when the calling is manual.
    if (!std::exchange(wasShown, true) && !isManualCalling) {
        _story = firstString;
        PlayText();
    }
    // Set after the first stroke has taken the configured pause. Type reads the field anew at each
    // stroke, so the later ones use this short wait.
    playSpeedPause = kUntilNextFrame;
}

Sequence UiTextTypeWriterColor::Type() {
    for (const std::string& stroke : TypeStrokes(_story, typeTextColor, startColorIndex, endColorIndex)) {
        _txt->text += stroke;
        co_await Seconds(playSpeedPause);
    }
}

} // namespace tarnvale::inline Helpers
