#pragma once

#include <coroutine>
#include <utility>

namespace tarnvale {

/// What a sequence waits for.
struct Wait {
    float seconds = 0;
    bool untilEndOfFrame = false;
};

/// Lasts at least until the next frame.
inline Wait Seconds(float seconds) {
    return {seconds, false};
}
inline Wait NextFrame() {
    return {0, false};
}
inline Wait EndOfFrame() {
    return {0, true};
}

/// Steps with waits between them, written as a coroutine and started with `Component::Run`. It outlives
/// the call that started it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Sequence() {
        if (handle)
            handle.destroy();
    }

    /// Runs up to the next wait.
    void Resume() { handle.resume(); }
    bool IsDone() const { return handle.done(); }
    Wait PendingWait() const { return handle.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace tarnvale
