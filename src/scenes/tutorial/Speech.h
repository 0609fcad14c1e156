#pragma once

#include "engine/ui/UiRect.h"
#include "screen/tutorial/InformationString.h"
#include "screen/typing/UiTextTypeWriter.h"

namespace tarnvale {

/// What the guide says. One stretch of `text` may stand between stars, and is then *stressed*.
InformationString Line(std::string title, std::string text);

/// The guide on her card, with a title and three lines of text beside her.
struct Speech {
    /// Her helmet rises above this.
    static constexpr Vec2 kSize{1060, 330};

    Object& object;
    Text& title;
    Text& text;

    /// The whole text is there whenever the card shows.
    void Print(const InformationString& line) const;
    /// The text is typed when the card first shows.
    UiTextTypeWriter& Type(const InformationString& line) const;
};

/// With its middle at `position` from one of its parent's anchors.
Speech AddSpeech(Object& parent, Vec2 anchor, Vec2 position);
/// A remark `down` from the top of the column. It takes no taps and is small enough to leave the side
/// buttons free, since the player may have other plans. `label` names its text.
Object& AddAside(Object& column, float down, const InformationString& line, std::string label);

} // namespace tarnvale
