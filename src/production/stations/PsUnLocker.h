#pragma once

#include "core/money/Money.h"
#include "engine/graphics/Material.h"
#include "production/machines/Locker.h"

namespace tarnvale {

inline namespace VirUzurUzovaro {
inline namespace RefineryArea {
class PatrolStation;
class TapToUnlock;
} // namespace RefineryArea
} // namespace VirUzurUzovaro

class PsUnLocker;

struct PsUnLockerWiring {
    Ref<PatrolStation> patrolStation;
    /// The price sign, and the material of its own that turns green when the player can pay.
    Ref<TapToUnlock> tapToUnlock;
    MaterialPtr _sharedMaterial;
    /// Its sign appears once this station is bought.
    Ref<PsUnLocker> nextUnLocker = {};
    /// Where the camera tours to when the station can first be afforded. With none there is no tour.
    Ref<Object> camPosition = {};
    Ref<Object> tutorialHand = {};
};

/// Sells one fuel station, once, and opens it again at every later launch. Its object's name is part of its
/// stored key. It takes a `LockerWiring` second.
class PsUnLocker : public Wired<PsUnLockerWiring, Locker> {
public:
    using Wired::Wired;

    Money unlockAmount;
    /// It is for sale, and the player can pay.
    bool isAvailableToUnlock = false;
    bool isAllowToCheckTutorial = false;

    /// Stored: the station is the player's.
    bool IsUnlocked() const;

    /// Nothing is sold before it has a price.
    void SetOnlyPrice(Money amount);
    /// Sets the price and initialises.
    void SetUnlockAmount(Money amount);
    /// Opens the station if it was bought before.
    void Initialize();
    /// Shows the price sign, unless the station is bought. A sign is never shown without its price: one that
    /// has none yet waits for it.
    void ShowSign();
    /// Switches the unlocker on, and shows its sign.
    void Reveal();

    void StartProcess() override;
    /// Buys the station, if the player can pay.
    void UnlockPatrolStation();
    /// Follows the balance, and starts the camera tour when its time has come.
    void IsAvailableToUnlock();
    /// Reports the number of open stations to the achievements.
    void SetEvent();
    /// Lets the tour run for another station.
    void TutorialDelay();

    void OnCreate() override;
    void OnEnable() override;

private:
    bool CanBeBought() const;
    void ShowAffordability();
    bool IsTourDue() const;
    void StartTour();
    Sequence WatchTour();
    void EndTour();
    void OpenStation();
    void ShowNextSign();

    bool isPriced = false;
    bool isSignDue = false;
    Timer tourWatch;
};

} // namespace tarnvale
