#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class GameManagerNew;

inline namespace UI {

struct CappedOfferWiring {
    /// What offers the upgrade for a video.
    Ref<Object> offer;
    /// What the video would give, which goes with the offer.
    Ref<Object> promise;
    /// Stands in its place from the cap on: a button that cannot be pressed.
    Ref<Object> capped;
    /// The economy's flag of the upgrade's cap.
    bool GameManagerNew::*isMax;
};

/// A free upgrade in the shop, which is no longer offered once its cap is reached: the player would watch a
/// video for nothing. It then looks as a capped upgrade does on the main screen.
class CappedOffer : public Wired<CappedOfferWiring> {
public:
    using Wired::Wired;

    void OnEnable() override;

private:
    void ShowCap();
};

} // namespace UI
} // namespace tarnvale
