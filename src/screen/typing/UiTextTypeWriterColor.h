#pragma once

#include "engine/ui/Text.h"
#include "screen/typing/TypedText.h"

namespace tarnvale::inline Helpers {

struct UiTextTypeWriterColorWiring {
    std::string firstString = {};
    /// Nothing is typed until the scene asks.
    bool isManualCalling = false;
    /// Seconds after the first character. The rest come one a frame.
    float playSpeedPause = 0.08f;
    /// The coloured characters, both ends included.
    int startColorIndex = 0;
    int endColorIndex = 0;
    Color typeTextColor = kDefaultTypeColor;
};

/// Types the text on its object once, as the object first shows. Shown again, it is empty.
class UiTextTypeWriterColor : public Wired<UiTextTypeWriterColorWiring> {
public:
    using Wired::Wired;

    /// What the two play operations append. It is `firstString` unless the calling is manual.
    std::string _story;

    void PlayText() { Run(Type()); }
    /// As `PlayText`, but it can be stopped.
    void PlayTextDialogues();
    void StopTextDialogues() { dialogue.Cancel(); }
    void SetTextEmpty();

    void OnCreate() override;
    void OnEnable() override;

private:
    Sequence Type();

    Ref<Text> _txt;
    Timer dialogue;
    bool wasShown = false;
};

} // namespace tarnvale::inline Helpers
