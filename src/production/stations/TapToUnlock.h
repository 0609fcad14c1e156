#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class PsUnLocker;
class Text;

inline namespace VirUzurUzovaro {
inline namespace RefineryArea {

struct TapToUnlockWiring {
    Ref<Text> priceText;
    bool isTutorialStation = false;
};

/// A station's price sign. It takes the taps on the collider of its object.
class TapToUnlock : public Wired<TapToUnlockWiring> {
public:
    using Wired::Wired;

    /// The unlocker sets this as it prices the sign.
    Ref<PsUnLocker> psUnLocker;

    void SetPrice();
    /// Bobs up and down from now on.
    void Move();
    void OnTap();

    void OnCreate() override;
    void OnStart() override { Move(); }
    void OnDisable() override;
};

} // namespace RefineryArea
} // namespace VirUzurUzovaro
} // namespace tarnvale
