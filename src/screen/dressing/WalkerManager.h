/*
 * Drives the listed walkers at the fixed step; they have no update of their own, so one left out
 * never walks.
 */
#pragma once

#include "screen/dressing/WalkerScript.h"

namespace tarnvale {

struct WalkerManagerWiring {
    std::vector<Ref<WalkerScript>> walkerScripts;
};

/// Moves all the walkers.
class WalkerManager : public Wired<WalkerManagerWiring> {
public:
    using Wired::Wired;

    void FixedUpdate() override {
        for (const auto& walker : walkerScripts)
            walker->CustomUpdate();
    }
};

} // namespace tarnvale
