#pragma once

#include <fmt/core.h>

#include <string_view>

/// The debug log, on standard error. Safe to use from any thread.
namespace tarnvale::Log {

enum class Level { Plain, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Plain, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace tarnvale::Log
