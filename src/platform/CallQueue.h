#pragma once

#include <deque>
#include <functional>

namespace tarnvale {

/// Holds a service's answers until the next pump, so that none arrives inside the call that asked.
class CallQueue {
public:
    void Post(std::function<void()> call);

    /// Runs the calls posted before this one, oldest first. If one throws, the rest stay queued.
    void Pump();

private:
    std::deque<std::function<void()>> calls;
};

/// Calls a handler that may have been left empty. It is copied, so it may replace or destroy itself.
template <class... Parameters, class... Args>
void Notify(std::function<void(Parameters...)> handler, Args&&... args) {
    if (handler)
        handler(std::forward<Args>(args)...);
}

} // namespace tarnvale
