#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

/// For a service's `OnCreate`: the first copy becomes `instance` and survives scene loads; a later one
/// destroys its own object. True for the first.
template <class T>
bool SurviveIfFirst(Ref<T>& instance, T& self) {
    if (instance) {
        self.Owner().Destroy();
        return false;
    }
    instance = self;
    self.Owner().KeepAcrossScenes();
    return true;
}

} // namespace tarnvale
