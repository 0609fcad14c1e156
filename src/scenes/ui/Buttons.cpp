/*
 * Builds buttons and switches out of rounded boxes. The button makers all start from
 * AddBlankButton, which lays a coloured face over an inked body and gives both to ButtonLook; they
 * then put icon and text on the face, so that these sink with it. A switch has no such look: it is
 * two complete pictures, one over the other.
 */
#include "scenes/ui/Buttons.h"

#include "scenes/ui/ButtonLook.h"

namespace tarnvale::Ui {

namespace {

ButtonParts AddBlankButton(Object& parent, const Placement& place, const ButtonSpec& spec) {
    // Without a label the object is still named "button", while its `label` stays empty.
    Object& object = AddGroup(parent, spec.label.empty() ? "button" : spec.label, place);
    object.label = spec.label;
    Button& button = object.Add<Button>();

    Image& body = AddBox(object, Stretch(), spec.color, spec.cornerRadius);
    body.outline = kRim;
    body.outlineColor = Palette::kInk;
    // The bottom margin is larger by kLip, which lets the body show beneath as a lip. The radius
    // is smaller by the rim, so that the two curves run parallel.
    Image& face =
        AddBox(object, Stretch(kRim, kRim, kRim, kRim + kLip), spec.color, spec.cornerRadius - kRim);
    face.gradient = 0.07f;
    face.outline = 4;
    face.outlineColor = kWhite.WithAlpha(0.22f);
    object.Add<ButtonLook>({.button = button, .body = body, .face = face, .color = spec.color});
    // Text and icon are left empty for the caller to fill in.
    return {object, button, face.Owner(), nullptr, nullptr};
}

Object& AddSwitchLook(Object& parent, bool isOn) {
    Image& track = AddBox(parent, Stretch(0, 8, 0, 8), isOn ? Palette::kBuy : Palette::kOff, 60);
    track.outline = kRim;
    track.outlineColor = Palette::kInk;
    track.gradient = 0.08f;
    Object& look = track.Owner();
    // The text keeps clear of the knob, which takes up 104 at one end: an inset of 112 leaves a
    // gap of 8.
    AddOutlined(look, isOn ? Stretch(20, 0, 112, 0) : Stretch(112, 0, 20, 0), isOn ? "ON" : "OFF", 42);
    AddCard(look, At(isOn ? Anchor::kRight : Anchor::kLeft, {isOn ? -52 : 52, 0}, {104, 104}), kWhite, 52);
    return look;
}

} // namespace

ButtonParts AddButton(Object& parent, const Placement& place, const ButtonSpec& spec) {
    ButtonParts parts = AddBlankButton(parent, place, spec);
    const Vec2 room = parts.face.Get<UiRect>()->Size();
    // Text and icon grow with the face only up to this height, so a tall button does not get
    // oversized lettering.
    const float height = std::min(room.y, 140.f);
    const float textSize = 0.5f * height;

    // With neither text nor icon the button comes back bare, which AddCashOffer uses to lay out a
    // face of its own.
    if (spec.text.empty()) {
        if (!spec.icon.empty())
            parts.icon = AddPicture(parts.face, Stretch(0.12f * height), spec.icon);
        return parts;
    }
    float textLeft = 22;
    float textRight = 22;
    if (!spec.icon.empty()) {
        // The pair is centred by a generous guess at the text's width; a longer text shrinks to fit.
        const float iconSize = 0.8f * height;
        // On a face of 500 by 100 with the text "1234", the icon is 80 wide and the guess is 0.68
        // * 50 * 4 = 136. That leaves (500 - 80 - 10 - 136) / 2 = 137 on either side, and the text
        // starts at 137 + 80 + 10 = 227. Fewer than three characters count as three, and a long
        // text still keeps a margin of 16.
        const float textWidth = 0.68f * textSize * std::max<std::size_t>(spec.text.size(), 3);
        textRight = std::max(16.f, (room.x - iconSize - 10 - textWidth) / 2);
        textLeft = textRight + iconSize + 10;
        parts.icon = AddPicture(parts.face, At(Anchor::kLeft, {textRight + iconSize / 2, 0}, Vec2{iconSize}),
                                spec.icon);
    }
    parts.text = AddOutlined(parts.face, Stretch(textLeft, 0, textRight, 4), spec.text, textSize);
    return parts;
}

// An empty price becomes "0", since AddButton would take an empty text for an icon-only button and
// spread the gem over the whole face.
ButtonParts AddGemButton(Object& parent, const Placement& place, std::string label, std::string price) {
    return AddButton(parent, place,
                     {.label = std::move(label),
                      .text = price.empty() ? "0" : std::move(price),
                      .icon = "gem",
                      .color = kGemGround});
}

ButtonParts AddSideButton(Object& parent, const Placement& place, std::string label, Sprite icon,
                          std::string caption, Color color) {
    ButtonParts parts = AddBlankButton(parent, place, {.label = std::move(label), .color = color});
    parts.icon = AddPicture(parts.face, Stretch(8, 4, 8, 12), std::move(icon));
    // Added after the icon, whose lower part it overlaps.
    parts.text = AddOutlined(parts.face, At(Anchor::kBottom, {0, -4}, {164, 46}), std::move(caption), 34);
    parts.text->outline = 0.17f;
    return parts;
}

Button& AddCloseButton(Object& card, std::string label) {
    const ButtonParts parts =
        AddBlankButton(card, At(Anchor::kTopRight, {-36, -26}, {kLeastTouch, kLeastTouch + 8}),
                       {.label = std::move(label), .color = Palette::kRed, .cornerRadius = 60});
    AddPicture(parts.face, Stretch(18), "close");
    return parts.button;
}

Switch AddSwitch(Object& parent, const Placement& place, std::string label) {
    Object& object = AddGroup(parent, "switch", place);
    object.label = std::move(label);
    Toggle& toggle = object.Add<Toggle>();
    // The grey look goes in first so that the green one lies over it. Both are on at the start, so
    // the switch reads ON until its owner hides the green look.
    AddSwitchLook(object, false);
    return {toggle, AddSwitchLook(object, true)};
}

} // namespace tarnvale::Ui
