#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace tarnvale {

/// Pixels in memory, row by row from the top left.
struct Picture {
    using Pixel = glm::u8vec4;

    Picture() = default;
    explicit Picture(glm::ivec2 size, Pixel fill = Pixel{0});
    /// Copies and frees the surface. No surface gives an empty picture.
    static Picture Take(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[y * size.x + x]; }
    /// Throws `std::runtime_error` if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

} // namespace tarnvale
