#pragma once

#include "scenes/ui/Buttons.h"

namespace tarnvale::Ui {

/// With its ribbon and close button, a card of this size still fits the smallest window with a notch.
inline constexpr Vec2 kLargestCard{1040, 1600};
/// How much of a card's top its ribbon covers.
inline constexpr float kTitleRoom = 110;

struct PanelSpec {
    /// The object's name, which the scripted player lists, and the start of "<name>.close".
    std::string name;
    /// With none there is no ribbon.
    std::string title = {};
    Vec2 size{940, 1100};
    Color color = Palette::kSpeed;
    bool hasClose = true;
};

struct Panel {
    /// What is shown and hidden, and so where the panel's rule goes. It starts hidden.
    Object& object;
    /// The contents go in here. They lie below the ribbon and the close button.
    Object& card;
    /// Empty if the panel has none. The close button is not bound to anything yet.
    Ref<Text> title;
    Ref<Button> close;
};

/// A modal card that pops up in the middle of `parent`.
Panel AddPanel(Object& parent, const PanelSpec& spec);
/// Dims the whole window and takes every tap, for a show that has no card. It starts hidden.
Object& AddDimmer(Object& parent, std::string name, float darkness = 0.7f);

} // namespace tarnvale::Ui
