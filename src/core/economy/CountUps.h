#pragma once

#include <functional>
#include <vector>

namespace tarnvale {

/// Rewards on their way into a counter. Each waits, then trickles in at an even pace on top of whatever
/// else happens to the counter meanwhile.
class CountUps {
public:
    /// Adds to the counter and returns what really arrived. What rounding kept out stays owed.
    using Deposit = std::function<double(double amount)>;

    CountUps(float waitSeconds, float runSeconds, Deposit deposit);

    void Start(double reward);
    /// Both return whether anything was deposited.
    bool Advance(float seconds);
    bool Settle();

private:
    struct Pending {
        double reward;
        double paid = 0;
        double age = 0;
    };

    float waitSeconds;
    float runSeconds;
    Deposit deposit;
    std::vector<Pending> pending;
};

} // namespace tarnvale
