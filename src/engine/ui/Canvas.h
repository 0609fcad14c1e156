#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

namespace tarnvale {

struct CanvasSettings {
    /// A canvas in the world is drawn over the scenery, facing the camera, at its object's position and
    /// scale; it takes no taps. Any other covers the window, with world positions in canvas units from
    /// the window's bottom left.
    bool inWorld = false;
    /// Higher ones lie on top.
    int sortOrder = 0;
};

/// The root of a tree of rectangles, pictures and texts. Disabled, it shows nothing and takes no taps.
class Canvas : public Wired<CanvasSettings>, public Listed<Canvas> {
public:
    using Wired::Wired;

    /// A window always holds at least this many canvas units.
    static constexpr Vec2 kLeastSize{1125, 2000};

    /// Makes a canvas that covers the window.
    static Object& MakeOnScreen(Object& parent, std::string name, int sortOrder);
    /// Makes a canvas in the world, on which 100 canvas units are `metresPer100` long.
    static Object& MakeInWorld(Object& parent, std::string name, Vec3 position, Vec2 size,
                               float metresPer100);
    static float PixelsPerUnit();
    /// Those that cover the window, bottom first.
    static std::vector<Canvas*> OnScreen();

    /// Takes the window's size. The engine calls it as each frame begins.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override { Delist(); }
};

} // namespace tarnvale
