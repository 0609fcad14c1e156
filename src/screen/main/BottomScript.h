#pragma once

#include "engine/ui/Image.h"

namespace tarnvale::inline NewGameScript {

struct BottomScriptWiring {
    Ref<Image> previousMachineImage;
    Ref<Image> nextMachineImage;
};

/// The pictures at the two ends of the machine-unlock bar: the newest machine and the next.
class BottomScript : public Wired<BottomScriptWiring> {
public:
    using Wired::Wired;

    void SetBarIcons(const Sprite& previousMachineIcon, const Sprite& nextMachineIcon) {
        previousMachineImage->sprite = previousMachineIcon;
        nextMachineImage->sprite = nextMachineIcon;
    }
};

} // namespace tarnvale::inline NewGameScript
