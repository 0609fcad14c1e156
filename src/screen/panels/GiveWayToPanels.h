#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tarnvale::inline UI {

struct GiveWayToPanelsWiring {
    /// What steps aside.
    Ref<Object> card;
    /// Whatever is switched on directly below one of these is an open panel.
    std::vector<Ref<Object>> layers;
};

/// Keeps a card that asks for the player's attention out of sight while a panel is open, so that the panel
/// is all that does, and brings it back when the last panel closes.
class GiveWayToPanels : public Wired<GiveWayToPanelsWiring> {
public:
    using Wired::Wired;

    void LateUpdate() override;

private:
    bool IsAnyPanelOpen() const;
};

} // namespace tarnvale::inline UI
