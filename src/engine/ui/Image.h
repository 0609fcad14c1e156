#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace tarnvale {

/// The name of a picture in assets/icons, without its ending.
using Sprite = std::string;

struct ImageSettings {
    enum class FillMethod { Horizontal, Vertical, Radial };

    /// A picture keeps its shape within the rectangle. With none, the image is a rounded box.
    Sprite sprite = {};
    Color color = kWhite;
    float cornerRadius = 0;
    /// A box is this much lighter at its top and darker at its bottom.
    float gradient = 0;
    /// A rim inside the box's edge.
    float outline = 0;
    Color outlineColor = kClear;
    /// Above 0, a picture stretches to the rectangle but keeps a border this wide unstretched.
    float sliceBorder = 0;
    /// How much of it shows: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Whether it keeps taps from what lies beneath. Controls always do.
    bool blocksPointer = false;
};

class Image : public Wired<ImageSettings, Graphic> {
public:
    using Wired::Wired;

    Color& Tint() override { return color; }
};

} // namespace tarnvale
