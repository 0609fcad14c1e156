#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace tarnvale {

enum class AchievementType;
struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How the economy and the boosters tell the rest of the game that something changed. Subscribe in
/// `OnEnable` with `Listen`, and raise an event through the function under it.
class EventManagerScript {
public:
    /// The balance changed.
    static inline Event<> OnMoneyUpdated;
    static void MoneyUpdateCalled() { OnMoneyUpdated.Raise(); }

    /// The gem count changed.
    static inline Event<> OnDiamondUpdated;
    static void DiamondUpdateCalled() { OnDiamondUpdated.Raise(); }

    /// So many gems are granted. The economy manager counts them up.
    static inline Event<int> OnDiamondsUpdate;
    static void OnDiamondsUpdated(int value) { OnDiamondsUpdate.Raise(value); }

    /// The tap boost began or ended.
    static inline Event<bool> OnTapSpeedBoosterPressed;
    static void TapSpeedBoosterPressed(bool value) { OnTapSpeedBoosterPressed.Raise(value); }

    /// The speed bonus, or a booster from the shop, began or ended.
    static inline Event<bool, bool> SpeedBoosterUpdated;
    static void SpeedBoosterIsUpdated(bool value, bool isFromStore) {
        SpeedBoosterUpdated.Raise(value, isFromStore);
    }

    /// The golden bonus began or ended.
    static inline Event<bool> GoldenBoosterUpdated;
    static void GoldenBoosterPressed(bool value) { GoldenBoosterUpdated.Raise(value); }

    /// The same, for those that take on the golden material.
    static inline Event<const MaterialPtr&, bool> OnGoldenBoosterActive;
    static void GoldenBoosterActivated(const MaterialPtr& material, bool value) {
        OnGoldenBoosterActive.Raise(material, value);
    }

    /// The speed level rose.
    static inline Event<> OnSpeedUpgrade;
    static void SpeedUpgraded() { OnSpeedUpgrade.Raise(); }

    /// Any level rose, or a machine started.
    static inline Event<> OnUpgradePressed;
    static void UpgradePressed() { OnUpgradePressed.Raise(); }

    /// How far a kind of achievement has come: the current value, never an increment.
    static inline Event<AchievementType, int> OnAchievementComplete;
    static void OnAchievementCompleted(AchievementType type, int target) {
        OnAchievementComplete.Raise(type, target);
    }
};

} // namespace tarnvale
