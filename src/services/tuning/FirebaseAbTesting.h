#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tarnvale {

struct FirebaseAbTestingWiring {
    /// The config's `tuningUrl`.
    std::string jsonAddress = {};
    /// The config's `debug`.
    bool isDebugBuild = false;
};

/// Downloads the tuning document at each launch until the player has been drawn for its A/B test, and
/// writes it into the tuning values. When no document can be had, it writes the fail-over values.
class FirebaseAbTesting : public Wired<FirebaseAbTestingWiring> {
public:
    using Wired::Wired;

    static inline Ref<FirebaseAbTesting> Instance;

    static bool IsAbTestSet();

    void OnCreate() override;
    void OnStart() override { Run(FetchAbTestData()); }

private:
    Sequence FetchAbTestData();
};

} // namespace tarnvale
