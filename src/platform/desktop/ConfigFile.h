#pragma once

#include "platform/Config.h"

#include <filesystem>
#include <stdexcept>

namespace tarnvale {

/// Its text is one line that names the file and the fault, and never quotes a value.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The default config in the assets, with the JSON object in `overlay`, if given, laid over it.
/// Throws ConfigError.
Config LoadConfig(const std::filesystem::path& overlay = {});

} // namespace tarnvale
