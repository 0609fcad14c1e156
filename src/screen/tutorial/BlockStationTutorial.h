#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

/// Keeps the hint that a station can be bought from starting while its object shows.
class BlockStationTutorial : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tarnvale
