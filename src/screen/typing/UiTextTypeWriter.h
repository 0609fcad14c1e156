#pragma once

#include "engine/ui/Text.h"
#include "screen/typing/TypedText.h"

namespace tarnvale::inline Others {

struct UiTextTypeWriterWiring {
    /// Seconds after each character.
    float textPlayDelay = 0.03f;
    std::string firstString = {};
    /// Whether `secondString` replaces the first one after a pause.
    bool secondText = false;
    std::string secondString = {};
    /// Nothing is typed until `SetTextString`.
    bool isAutoStop = false;
    /// The coloured characters, both ends included. An end of 0 colours nothing.
    int startColorIndex = -1;
    int endColorIndex = -1;
    Color typeTextColor = kDefaultTypeColor;
};

/// Reveals the text on its object one character at a time. Switching the object off ends the typing.
class UiTextTypeWriter : public Wired<UiTextTypeWriterWiring> {
public:
    using Wired::Wired;

    /// Starts afresh with another text.
    void SetTextString(std::string firstText, Color color, int stColor, int endColor);

    void OnCreate() override;

private:
    void Clear();
    Sequence PlayText();

    Ref<Text> _txt;
    Timer typing;
};

} // namespace tarnvale::inline Others
