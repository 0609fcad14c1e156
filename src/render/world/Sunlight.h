#pragma once

#include <string_view>

namespace tarnvale {

/// Lines for the front of the shaders that light the world. SUN_GAIN is what full sun adds, against the light
/// of the shade; the sun's share of a face's light is at most MOST_SUN.
inline constexpr std::string_view kSunlightDefines = "#define SUN_GAIN vec3(0.42, 0.41, 0.17)\n"
                                                     "#define MOST_SUN 1.12\n";

} // namespace tarnvale
