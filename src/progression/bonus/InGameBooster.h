#pragma once

#include "engine/core/Global.h"
#include "progression/bonus/ButtonScript.h"

namespace tarnvale {

struct InGameBoosterWiring {
    Ref<ButtonScript> superBoosterNew;
    Ref<ButtonScript> speedBoosterNew;
    Ref<ButtonScript> goldenBoosterNew;
};

inline namespace Managers {

/// Offers the super, speed and golden bonus in turn, one every so often. Its object is always on.
class InGameBooster : public Wired<InGameBoosterWiring> {
public:
    using Wired::Wired;

    static inline Ref<InGameBooster> Instance;

    /// Counts the interval to the next bonus from now.
    void SetLastShownTime();
    /// A bonus button has run out, so the next may come.
    static void ResetDelay();
    /// Shows the next button of the rotation.
    void ShowBonus();

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Update() override;

private:
    static void InitTimedBonuses();
    void AssignBoostersToList();

    // These outlast a reload of the game scene.
    /// The first delay of this launch is still to pass.
    static inline Global<bool> _sessionCheck{true};
    /// A bonus may be shown.
    static inline Global<bool> _flagDelay{false};
    /// A button is up.
    static inline Global<bool> _lastEnabled{false};

    std::vector<Ref<ButtonScript>> inLoopBonuses;
    std::size_t _bonusShowIndex = 0;
    double lastShownTime = 30;
    double extraInterval = 0;
};

} // namespace Managers
} // namespace tarnvale
