#pragma once

#include "engine/ui/Text.h"

namespace tarnvale {

struct RewardPanelWiring {
    Ref<Text> timerText;
};

/// Repeats the shop boosters' countdown on a second panel.
class RewardPanel : public Wired<RewardPanelWiring> {
public:
    using Wired::Wired;

    void Update() override;
};

} // namespace tarnvale
