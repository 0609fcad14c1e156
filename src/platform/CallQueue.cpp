/*
 * Hands queued calls back in posting order, each taken off the queue before it runs.
 */
#include "platform/CallQueue.h"

namespace tarnvale {

void CallQueue::Post(std::function<void()> call) {
    calls.push_back(std::move(call));
}

void CallQueue::Pump() {
    // The count is taken first, so calls posted meanwhile wait for the next pump; the empty check
    // covers a nested pump.
    for (std::size_t due = calls.size(); due > 0 && !calls.empty(); --due) {
        std::function<void()> call = std::move(calls.front());
        calls.pop_front();
        Notify(std::move(call));
    }
}

} // namespace tarnvale
