#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

/// Two tweens, each of which starts the other for as long as the object shows. Starting either takes over
/// from the one that runs.
class Seesaw : public Component {
public:
    void ScaleUp();
    void ScaleDown();

    void OnDisable() override { swing.Kill(); }

private:
    virtual Tween Up() = 0;
    virtual Tween Down() = 0;

    Tween swing;
};

} // namespace tarnvale
