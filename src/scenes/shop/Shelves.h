#pragma once

#include "scenes/ui/Buttons.h"

namespace tarnvale {

class ScrollView;

/// A card as wide as the shop: a picture on the left, and beside it a name, a line of text and buttons.
struct WideCard {
    /// Where its only button goes in `buttons`, or each of two.
    static const Placement kWhole, kLeftHalf, kRightHalf;

    Image& picture;
    Text& text;
    Object& buttons;
};

/// One of several cards in a row: a heading, a picture, a caption and a button under one another.
struct Tile {
    /// Where its button goes in `card`.
    Placement buttonPlace;
    Object& card;
    Text& heading;
    Image& picture;
    Text& caption;
};

/// Fills the shop's scrolling page from the top down.
class Shelves {
public:
    explicit Shelves(Object& viewport);

    ScrollView& view;

    /// Returns how far down the page the section begins.
    float BeginSection(std::string title, Color color);
    WideCard AddWideCard(std::string name, std::string text, Sprite picture, Color color);
    /// The tile at `index` among a section's tiles, which are added in order.
    Tile AddTile(int index, int columns, Sprite picture, Color color);
    /// The scroll position that has that depth at the top of a view so high, once the page is full.
    float ScrollPositionOf(float depth, float viewHeight) const;

private:
    /// Returns the depth of the new row's middle.
    float AddRow(float rowHeight);

    float height;
    float tileRow = 0;
};

} // namespace tarnvale
