#pragma once

#include "core/economy/GameManagerNew.h"
#include "play/GameFixture.h"

namespace tarnvale {

/// A site just after the tutorial, with the default tuning and upgrades that cost 500. It earns nothing, so
/// the balance holds only what offers have paid.
class CashOfferFixture : public GameFixture {
protected:
    using Popups = std::vector<std::string>;

    void StartIdle(Values stored = {}) {
        stored.insert({{"AbTestIsSet", 1},
                       {"IsFirstTimeStart", 1},
                       {"EmployeeCurrentEarningAmount", Money(0).ToJson()},
                       {"TotalMoney", Money(0).ToJson()}});
        Start(Preset::Played, stored);
        player.Wait(1);
    }

    /// Taps one way to claim, sits through its video if it has one, and gives what has been paid.
    double Claim(const std::string& control) {
        const double before = State().money;
        Tap(control);
        if (control.ends_with(".video")) {
            player.Wait(5.2);
            Tap("video.close");
        }
        player.Wait(2.5);
        return State().money - before;
    }
};

} // namespace tarnvale
