/*
 * Pays rewards into a counter bit by bit as Advance ages them, and drops those that have run their
 * course.
 */
#include "core/economy/CountUps.h"

#include <cmath>
#include <limits>

namespace tarnvale {

CountUps::CountUps(float waitSeconds, float runSeconds, Deposit deposit)
    : waitSeconds(waitSeconds), runSeconds(runSeconds), deposit(std::move(deposit)) {}

void CountUps::Start(double reward) {
    pending.push_back({reward});
}

bool CountUps::Advance(float seconds) {
    // Negative during the wait, 1 at the end. Waiting 1 and running 1, a reward of 5 aged 1.5 has
    // a share of 0.5, so 2 of its 2.5 are paid.
    const auto progress = [this](const Pending& count) { return (count.age - waitSeconds) / runSeconds; };
    bool deposited = false;
    for (Pending& count : pending) {
        count.age += seconds;
        const double share = progress(count);
        if (share <= 0)
            continue;
        // Whole steps on the way, and all that is left at the end.
        count.paid +=
            deposit(share < 1 ? std::trunc(count.reward * share - count.paid) : count.reward - count.paid);
        deposited = true;
    }
    std::erase_if(pending, [&](const Pending& count) { return progress(count) >= 1; });
    return deposited;
}

bool CountUps::Settle() {
    // An infinite age puts all shares past 1, so whatever is left is paid now.
    return Advance(std::numeric_limits<float>::infinity());
}

} // namespace tarnvale
