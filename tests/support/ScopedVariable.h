/*
 * Swaps an environment variable in the constructor and restores it in the destructor.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tarnvale {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // Copied at once, as setenv may invalidate the pointer.
        if (const char* old = std::getenv(name))
            before = old;
        setenv(name, value.c_str(), true);
    }
    ~ScopedVariable() {
        if (before)
            setenv(name, before->c_str(), true);
        else
            unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

} // namespace tarnvale
