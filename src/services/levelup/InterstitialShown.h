#pragma once

#include "core/state/DataManager.h"

namespace tarnvale {

/// Keeps the level-up panel from opening by itself while its object is shown. The marker that was last
/// switched decides, and until one has been hidden the panel never opens by itself.
class InterstitialShown : public Component {
public:
    void OnEnable() override { DataManager::SetCanShowInterstitialNew(false); }
    void OnDisable() override { DataManager::SetCanShowInterstitialNew(true); }
};

} // namespace tarnvale
