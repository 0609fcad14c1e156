#pragma once

#include "engine/math/Math.h"
#include "render/Picture.h"
#include "render/gl/Name.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace tarnvale {

/// One texture for every glyph and sprite in use, so that a whole canvas is a single draw.
class Atlas {
public:
    /// A glyph, or a sprite's name and width.
    using Key = std::variant<char32_t, std::pair<std::string, int>>;

    /// `beforeClearing` has to draw whatever still refers to the texture: a full atlas starts again.
    explicit Atlas(std::function<void()> beforeClearing);

    /// Where the picture lies in the texture, painting it if it is new. `min` is its bottom left corner.
    Rect Find(const Key& key, const std::function<Picture()>& paint);
    void Bind() const;

private:
    glm::ivec2 Reserve(glm::ivec2 size);
    void Clear();
    void Resize(int newSide);

    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    std::function<void()> beforeClearing;
    std::optional<Gl::Texture> texture;
    int side = 0;
    std::optional<std::uint64_t> frameLastCleared;
    std::map<Key, Rect> places;
    std::vector<Shelf> shelves;
};

} // namespace tarnvale
