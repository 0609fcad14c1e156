#pragma once

#include "play/GameFixture.h"

namespace tarnvale {

/// A site just after the tutorial, with the default tuning and upgrades that cost 500. It earns nothing, so
/// the balance holds only what offers have paid.
class CashOfferFixture : public GameFixture {
protected:
    void StartIdle(Values stored = {}) {
        stored.insert({{"IsFirstTimeStart", 1},
                       {"EmployeeCurrentEarningAmount", Money(0).ToJson()},
                       {"TotalMoney", Money(0).ToJson()}});
        Start(Preset::Played, Tuned(stored));
        player.Wait(1);
    }

    /// Taps one way to claim, sits through its video if it has one, and gives what has been paid.
    double Claim(const std::string& control) {
        const double before = State().money;
        if (control.ends_with(".video"))
            WatchVideo(control);
        else
            Tap(control);
        player.Wait(2.5);
        return State().money - before;
    }
};

} // namespace tarnvale
