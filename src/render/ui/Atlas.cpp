/*
 * Packs pictures into one square texture and remembers where each of them lies. A new picture is
 * painted, given a border, assigned a place and uploaded; a known one is answered from the map.
 * Places lie on shelves, strips that fill from left to right and are stacked from row 0 on. When
 * nothing fits, all places are dropped at once, so a rectangle handed out holds only until the
 * next clearing.
 */
#include "render/ui/Atlas.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace tarnvale {

namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 16;

/// Repeats the outermost pixels, so that filtering never reaches a neighbour in the atlas.
Picture WithBorder(const Picture& picture) {
    // One pixel more on each side: a picture of 10 by 20 becomes 12 by 22.
    Picture framed{picture.size + 2};
    for (int y = 0; y < framed.size.y; ++y) {
        for (int x = 0; x < framed.size.x; ++x)
            framed.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.size.x - 1),
                                         std::clamp(y - 1, 0, picture.size.y - 1));
    }
    return framed;
}

} // namespace

Atlas::Atlas(std::function<void()> beforeClearing) : beforeClearing(std::move(beforeClearing)) {}

Rect Atlas::Find(const Key& key, const std::function<Picture()>& paint) {
    if (const auto found = places.find(key); found != places.end())
        return found->second;
    const Picture picture = WithBorder(paint());
    const glm::ivec2 at = Reserve(picture.size);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
    // Leaves the border out. Rows are uploaded top first, so the bottom edge has the larger y: a
    // bordered picture of 12 by 22 at the origin of a 2048 texture gives a `min` of (1, 21) / 2048
    // and a `max` of (11, 1) / 2048.
    const Vec2 topLeft = Vec2{at + 1} / static_cast<float>(side);
    const Vec2 bottomRight = Vec2{at + picture.size - 1} / static_cast<float>(side);
    return places[key] = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

void Atlas::Bind() const {
    if (texture)
        glBindTexture(GL_TEXTURE_2D, *texture);
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    if (!texture)
        Resize(kFirstSide);
    // Rounded up to a multiple of 16, so that pictures of similar height share shelves: 22 becomes
    // 32.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto shelfUpTo = [&](int tallest) {
        return std::ranges::find_if(shelves, [&](const Shelf& s) {
            return s.height >= height && s.height <= tallest && s.next.x + size.x <= side;
        });
    };
    const auto top = [&] { return shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height; };
    // With no room for a new shelf, any that is tall enough will do.
    const bool hasRoom = top() + height <= side;
    // While there is room, a shelf may be at most half as tall again, so that low pictures do not
    // use up tall shelves: 32 accepts up to 48.
    auto shelf = shelfUpTo(hasRoom ? height * 3 / 2 : side);
    if (shelf == shelves.end()) {
        if (!hasRoom)
            Clear();
        // `top` is measured again here, as clearing has emptied the shelves and may have enlarged
        // the texture.
        shelf = shelves.insert(shelves.end(), {{0, top()}, height});
    }
    const glm::ivec2 at = shelf->next;
    shelf->next.x += size.x;
    return at;
}

void Atlas::Clear() {
    // Has to run first, while the texture still holds what the gathered triangles refer to.
    beforeClearing();
    places.clear();
    shelves.clear();
    // Full again so soon, it cannot hold one screenful, and would paint it all afresh in every frame.
    const auto before = std::exchange(frameLastCleared, Time::Frame());
    // Clearing in frames 100 and 101, or twice in one frame, enlarges the texture; the first
    // clearing never does.
    if (before && Time::Frame() - *before <= 1 && side < kLargestSide)
        Resize(kLargestSide);
}

void Atlas::Resize(int newSide) {
    side = newSide;
    // Replaces the texture and loses its contents, so it may only run while no places are
    // recorded.
    Gl::Allocate(texture.emplace(), GL_RGBA8, side, side);
}

} // namespace tarnvale
