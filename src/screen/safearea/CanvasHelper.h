#pragma once

#include "engine/core/Global.h"
#include "screen/safearea/SafeAreaFitter.h"

namespace tarnvale::Scripts {

/// Fits a canvas to the safe area, and no more.
class CanvasHelper : public SafeAreaFitter {
public:
    static inline Global<Group> group{Group()};

    explicit CanvasHelper(Wiring wiring) : SafeAreaFitter(std::move(wiring), *group) {}
};

} // namespace tarnvale::Scripts

namespace tarnvale::Other {

struct CanvasHelperWiring {
    /// Its top is put at its upper anchor, and its right edge a little past its right anchor.
    Ref<UiRect> shopArea = {};
    /// On a screen with an inset, this bar moves to the height of `bottomSafePosition`.
    Ref<Object> bottomSafeArea = {};
    Ref<Object> bottomSafePosition = {};
    /// Each is drawn up to its anchor.
    std::vector<Ref<UiRect>> upperNotchObjects = {};
};

/// Fits the main screen to the safe area, with its shop, its bottom bar and what lies under the notch:
/// `Add<Other::CanvasHelper>({...}, SafeAreaFitterWiring{...})`.
class CanvasHelper : public SafeAreaFitter, public CanvasHelperWiring {
public:
    using Wiring = CanvasHelperWiring;

    static inline Global<Group> group{Group()};

    CanvasHelper(Wiring wiring, SafeAreaFitterWiring safeArea)
        : SafeAreaFitter(std::move(safeArea), *group), CanvasHelperWiring(std::move(wiring)) {}

private:
    void FitMore(float lift, bool hasInset) override;
};

} // namespace tarnvale::Other
