#include "render/ui/Atlas.h"

#include <algorithm>

namespace tarnvale {

namespace {

constexpr int kSide = 2048;
constexpr int kShelfStep = 16;

/// Repeats the outermost pixels, so that filtering never reaches a neighbour in the atlas.
Picture WithBorder(const Picture& picture) {
    Picture framed{picture.size + 2};
    for (int y = 0; y < framed.size.y; ++y) {
        for (int x = 0; x < framed.size.x; ++x)
            framed.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.size.x - 1),
                                         std::clamp(y - 1, 0, picture.size.y - 1));
    }
    return framed;
}

} // namespace

Atlas::Atlas(std::function<void()> beforeClearing) : beforeClearing(std::move(beforeClearing)) {
    Gl::Allocate(texture, GL_RGBA8, kSide, kSide);
}

Rect Atlas::Find(const Key& key, const std::function<Picture()>& paint) {
    if (const auto found = places.find(key); found != places.end())
        return found->second;
    const Picture picture = WithBorder(paint());
    const glm::ivec2 at = Reserve(picture.size);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
    const Vec2 topLeft = Vec2{at + 1} / Vec2{kSide};
    const Vec2 bottomRight = Vec2{at + picture.size - 1} / Vec2{kSide};
    return places[key] = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

void Atlas::Bind() const {
    glBindTexture(GL_TEXTURE_2D, texture);
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& s) { return s.height == height && s.next.x + size.x <= kSide; });
    if (shelf == shelves.end()) {
        int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (top + height > kSide) {
            beforeClearing();
            places.clear();
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {{0, top}, height});
    }
    const glm::ivec2 at = shelf->next;
    shelf->next.x += size.x;
    return at;
}

} // namespace tarnvale
