/*
 * Repaints and moves a button's two layers as its events report changes.
 */
#include "scenes/ui/ButtonLook.h"

#include "scenes/ui/Widgets.h"

namespace tarnvale::Ui {

void ButtonLook::OnEnable() {
    Listen(button->onInteractableChanged, [this](bool) { Paint(); });
    Listen(button->onPressedChanged, &ButtonLook::Sink);
    // The events tell of changes alone, so the present state is applied here; a button hidden
    // while pressed comes back raised.
    Paint();
    Sink(false);
}

void ButtonLook::Paint() {
    face->color = button->IsInteractable() ? color : Palette::kOff;
    body->color = ShadeOf(face->color);
}

void ButtonLook::Sink(bool isPressed) {
    const float depth = isPressed ? 0.75f * kLip : 0;
    body->Owner().Get<UiRect>()->SetPlacement(Stretch(0, depth, 0, 0));
    face->Owner().Get<UiRect>()->SetPlacement(Stretch(kRim, kRim + depth, kRim, kRim + kLip - depth));
}

} // namespace tarnvale::Ui
