#pragma once

#include "engine/ui/Shine.h"

namespace tarnvale {

struct GradualShineWiring {
    std::vector<Ref<Shine>> effects;
    /// Seconds for each.
    float duration;
};

/// Shines a list of buttons one after another, round and round.
class InAppGradualShineyEffect : public Wired<GradualShineWiring> {
public:
    using Wired::Wired;

    void Reset();
    void PlayNext();

    void OnEnable() override;

private:
    std::size_t _effectIndex = 0;
};

} // namespace tarnvale
