#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tarnvale {

struct LoadingDotsWiring {
    /// The last one is never seen: its turn hides them all.
    std::vector<Ref<Object>> blinkImages;
    float timeToBlink = 0.5f;
};

/// Shows the loading overlay's dots one after another, over and over.
class blinkLoadingDots : public Wired<LoadingDotsWiring> {
public:
    using Wired::Wired;

    void Update() override;

private:
    float _blinkTimer = 0;
    std::size_t _currentIndex = 0;
};

} // namespace tarnvale
