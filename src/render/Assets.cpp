/*
 * Builds the path from SDL's base path, or from the working directory if SDL gives none.
 */
#include "render/Assets.h"

#include <SDL.h>

#include <memory>

namespace tarnvale {

std::filesystem::path AssetPath(const std::filesystem::path& name) {
    const std::unique_ptr<char, decltype(&SDL_free)> base{SDL_GetBasePath(), SDL_free};
    return std::filesystem::path{base ? base.get() : "."} / "assets" / name;
}

} // namespace tarnvale
