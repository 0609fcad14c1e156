#pragma once

#include <memory>

namespace tarnvale {

struct Task;

/// A handle to a timed call or a running sequence. Dropping or replacing the handle cancels nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : task(std::move(task)) {}

    void Cancel();
    bool IsPending() const;

private:
    std::weak_ptr<Task> task;
};

} // namespace tarnvale
