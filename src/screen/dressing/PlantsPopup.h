#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tarnvale {

struct PlantsPopupWiring {
    std::vector<Ref<Object>> plants;
    float minScaleValue = 1;
    float maxScaleValue = 1.05f;
    /// Scale per second.
    float speed = 1.1f;
};

/// Makes plants swell and shrink together.
class PlantsPopup : public Wired<PlantsPopupWiring> {
public:
    using Wired::Wired;

    void OnStart() override;
    void Update() override;

private:
    void ScalePlants() const;

    float _scaleValue = 1;
    bool _isIncrementing = true;
};

} // namespace tarnvale
