#include "render/ui/Sprites.h"

#include "platform/Log.h"
#include "render/Assets.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace tarnvale {

namespace {

constexpr float kFewestPixels = 16;
constexpr float kMostPixels = 1400;
/// Against a drawing's own size. Soft light is drawn small, and so stays cheap however large it is shown.
constexpr float kMostEnlargement = 8;
/// A picture somewhat finer than the screen stays sharp when it falls between pixels.
constexpr float kOversampling = 1.25f;
constexpr Picture::Pixel kMagenta{255, 0, 255, 255};

/// A width of 0 asks for the drawing's own size.
Picture Load(const std::string& name, int width) {
    SDL_RWops* file = SDL_RWFromFile(AssetPath("icons/" + name + ".svg").c_str(), "rb");
    if (!file)
        return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, 0);
    SDL_RWclose(file);
    return Picture::Take(surface);
}

Picture Paint(const std::string& name, int width) {
    Picture picture = Load(name, width);
    if (picture.pixels.empty())
        return Picture{{1, 1}, kMagenta};
    for (Picture::Pixel& pixel : picture.pixels)
        pixel = {glm::ivec3{pixel} * int{pixel.a} / 255, pixel.a};
    return picture;
}

} // namespace

Vec2 Sprites::Size(const std::string& name) {
    const auto [entry, isNew] = sizes.try_emplace(name, 1);
    if (isNew) {
        if (const Picture picture = Load(name, 0); picture.pixels.empty())
            Log::Error("There is no icon named '{}'", name);
        else
            entry->second = picture.size;
    }
    return entry->second;
}

Rect Sprites::Find(const std::string& name, float pixelsWide) {
    // Widths go in half octaves, so that a pulsing icon is not painted anew in every frame.
    const float wanted = std::max(kFewestPixels, pixelsWide * kOversampling);
    const float stepped = std::exp2(std::ceil(2 * std::log2(wanted)) / 2);
    const Vec2 size = Size(name);
    const int width = static_cast<int>(
        std::min({stepped, kMostEnlargement * size.x, kMostPixels * std::min(1.f, size.x / size.y)}));
    return atlas.Find(std::pair{name, width}, [&] { return Paint(name, width); });
}

} // namespace tarnvale
