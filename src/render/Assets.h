#pragma once

#include <filesystem>

namespace tarnvale {

/// A file of the assets folder, which lies beside the program.
std::filesystem::path AssetPath(const std::filesystem::path& name);

} // namespace tarnvale
