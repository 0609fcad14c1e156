#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tarnvale::Ui {

struct ButtonLookWiring {
    Ref<Button> button;
    /// The rim and the lip.
    Ref<Image> body;
    Ref<Image> face;
    Color color;
};

/// Sinks a button while it is pressed, and greys it while it cannot be.
class ButtonLook : public Wired<ButtonLookWiring> {
public:
    using Wired::Wired;

    void OnEnable() override;

private:
    void Paint();
    void Sink(bool isPressed);
};

} // namespace tarnvale::Ui
