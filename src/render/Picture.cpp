/*
 * Copies SDL surfaces into RGBA pixels and writes such pixels out as PNG files. The rows are
 * packed without gaps, so a row takes its width times kPixelBytes.
 */
#include "render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace tarnvale {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Picture::Pixel);

} // namespace

Picture::Picture(glm::ivec2 size, Pixel fill) : size(size), pixels(size.x * size.y, fill) {}

// Takes ownership of the surface and frees it on return. Null gives a default picture.
Picture Picture::Take(SDL_Surface* surface) {
    if (!surface)
        return {};
    const Surface owner{surface, SDL_FreeSurface};
    Picture picture{{surface->w, surface->h}};
    // The source's rows may be padded, so its own pitch is passed.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), surface->w * kPixelBytes);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and does not free them. SDL wants a pointer to non-const,
    // though saving only reads.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x,
                                                             size.y, 8 * kPixelBytes, size.x * kPixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
}

} // namespace tarnvale
