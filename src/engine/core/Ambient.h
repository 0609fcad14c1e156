#pragma once

#include <stdexcept>

namespace tarnvale {

/// A part of the running engine that any code may reach: `Input::Current()`.
template <class T>
class Ambient {
public:
    static T& Current() {
        if (!current)
            throw std::logic_error("No engine is running");
        return static_cast<T&>(*current);
    }

    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

protected:
    Ambient() {
        if (current)
            throw std::logic_error("Only one engine can run at a time");
        current = this;
    }
    ~Ambient() { current = nullptr; }

private:
    static inline Ambient* current = nullptr;
};

} // namespace tarnvale
