#pragma once

#include "render/ui/Painter.h"

namespace tarnvale {

class Camera;
class Object;

/// Draws one frame's canvases: those that stand in the world, the furthest first, and then those that cover
/// the window. Whatever lies under a box that fills the window is left out.
class CanvasPass {
public:
    /// Takes the canvases as they are now.
    CanvasPass();

    bool HidesWorld() const { return hidesWorld; }
    void Draw(Painter& painter) const;

private:
    struct Layer {
        Painter::Sheet sheet;
        Rect area;
        const ImageSettings* image;
        float shine;
        const TextSettings* text;
    };

    void GatherInWorld(const Camera& camera);
    void Gather(const Object& object, const Mat4& worldToPixels, Painter::Sheet sheet);

    /// Bottom first.
    std::vector<Layer> layers;
    bool hidesWorld = false;
};

} // namespace tarnvale
