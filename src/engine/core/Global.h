#pragma once

#include <utility>

namespace tarnvale {

/// All the values that last as long as the application.
class Globals {
public:
    /// Puts every one back to its initial value. The engine does so when it ends.
    static void Reset();

    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

protected:
    Globals();
    virtual ~Globals();

private:
    virtual void Restore() = 0;
};

/// A static value that returns to its initial value when the application ends, so that one process
/// can launch the game many times: `static inline Global<bool> isCameraEnable{false};`
template <class T>
class Global : private Globals {
public:
    explicit Global(T initial = {}) : initial(initial), value(std::move(initial)) {}

    Global& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Restore() override { value = initial; }

    const T initial;
    T value;
};

} // namespace tarnvale
