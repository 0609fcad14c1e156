#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

struct GradualUiPopUpWiring {
    std::vector<Ref<Object>> popUpTransforms;
    /// Seconds for each.
    float duration;
};

/// Pops a list of items one after another, round and round.
class GradualUiPopUp : public Wired<GradualUiPopUpWiring> {
public:
    using Wired::Wired;

    void Reset();
    void PlayNext();

    void OnEnable() override;
    void OnDisable() override { pop.Kill(); }

private:
    std::size_t _popIndex = 0;
    Tween pop;
};

} // namespace tarnvale
