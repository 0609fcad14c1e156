#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "scenes/ui/Widgets.h"

namespace tarnvale::Ui {

/// No side of anything that is tapped is shorter.
inline constexpr float kLeastTouch = 120;
/// For a panel's main button.
inline constexpr Vec2 kButtonSize{520, 150};

struct ButtonSpec {
    std::string label = {};
    /// A button has a text, an icon, or both: the icon then stands on the left, as the gem of a price does.
    std::string text = {};
    Sprite icon = {};
    Color color = Palette::kBuy;
    float cornerRadius = 38;
};

struct ButtonParts {
    Object& object;
    Button& button;
    /// What sinks under the finger. Anything more that is to show on the button goes in here.
    Object& face;
    /// Empty if the button has none.
    Ref<Text> text;
    Ref<Image> icon;
};

ButtonParts AddButton(Object& parent, const Placement& place, const ButtonSpec& spec);
/// A button that costs gems. Its text is the price.
ButtonParts AddGemButton(Object& parent, const Placement& place, std::string label, std::string price);
/// A large icon over a caption, for the edges of the main screen. `AddBadge(object)` gives it a badge.
ButtonParts AddSideButton(Object& parent, const Placement& place, std::string label, Sprite icon,
                          std::string caption, Color color = Palette::kCard);
/// The round red one, on the top right corner of a card.
Button& AddCloseButton(Object& card, std::string label);

struct Switch {
    Toggle& toggle;
    /// The green look, which covers the grey one. Whoever owns the setting shows and hides it.
    Object& on;
};
/// Best at 240 by 120.
Switch AddSwitch(Object& parent, const Placement& place, std::string label);

} // namespace tarnvale::Ui
