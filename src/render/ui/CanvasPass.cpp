/*
 * Flattens the trees of objects under the canvases into one list of layers, then paints it in
 * order. Canvases in the world are gathered before those on the screen, and parents before their
 * children, so later layers lie on top. The sheet is handed down by value: opacity and clipping
 * reach an object's descendants but not its siblings. Layers point at the objects' own components,
 * so these have to outlive the pass.
 */
#include "render/ui/CanvasPass.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Opacity.h"
#include "engine/ui/Shine.h"
#include "engine/ui/UiRect.h"
#include "render/ui/Billboard.h"

#include <algorithm>

namespace tarnvale {

namespace {

using Sheet = Painter::Sheet;

// In pixels per unit. An object scaled below this is left out with all its children.
constexpr float kSmallestScale = 1e-4f;
/// In pixels.
constexpr float kRoundingSlack = 0.01f;

template <class T>
const T* Enabled(const Object& object) {
    // Null for a missing component as well as a disabled one, so callers have a single case to
    // test.
    const T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

Rect PixelBounds(const Sheet& sheet, const Rect& area) {
    const Vec2 centre = sheet.ToPixels(area.Centre());
    // The upright box around an area that may be turned. One of 100 by 20, turned by 90 degrees at
    // a scale of 1, gives a half size of (10, 50).
    const Vec2 half =
        (glm::abs(sheet.toPixels[0]) * area.Size().x + glm::abs(sheet.toPixels[1]) * area.Size().y) / 2.f;
    return {centre - half, centre + half};
}

bool FillsWindow(const Sheet& sheet, const Rect& area, const ImageSettings& image) {
    const bool isSolid =
        image.sprite.empty() && image.color.a >= 1 && sheet.opacity >= 1 && image.fillAmount >= 1;
    // The bounds of a turned box reach beyond the box itself, so they would prove nothing about
    // what it covers.
    const bool isUpright = sheet.toPixels[0].y == 0 && sheet.toPixels[1].x == 0;
    if (!isSolid || !isUpright || image.cornerRadius > 0)
        return false;
    const Rect box = PixelBounds(sheet, area);
    const auto holds = [&](Vec2 pixel) { return box.Contains(pixel) && sheet.clip.Contains(pixel); };
    // For an upright box two opposite corners settle it. They are moved in a little, so that
    // rounding in the matrices does not make a full box miss the edge.
    return holds(Vec2{kRoundingSlack}) && holds(Screen::Current().size - kRoundingSlack);
}

} // namespace

CanvasPass::CanvasPass() {
    if (const Camera* camera = Camera::Main())
        GatherInWorld(*camera);
    const Mat4 unitsToPixels{glm::mat3{Canvas::PixelsPerUnit()}};
    for (const Canvas* canvas : Canvas::OnScreen())
        Gather(canvas->Owner(), unitsToPixels, {.clip = {Vec2{0}, Screen::Current().size}});
}

void CanvasPass::Draw(Painter& painter) const {
    for (const Layer& layer : layers) {
        // The image goes first, so that an object's text lies on top of it.
        if (layer.image)
            painter.Paint(layer.sheet, layer.area, *layer.image, layer.shine);
        if (layer.text)
            painter.Paint(layer.sheet, layer.area, *layer.text);
    }
    painter.Flush();
}

void CanvasPass::Gather(const Object& object, const Mat4& worldToPixels, Sheet sheet) {
    const Mat4 toPixels = worldToPixels * object.WorldMatrix();
    // Where a unit along x, a unit along y and the origin end up in pixels. The z axis plays no
    // part.
    sheet.toPixels = {Vec2{toPixels[0]}, Vec2{toPixels[1]}, Vec2{toPixels[3]}};
    // Multiplies down the tree: 0.5 within 0.5 gives 0.25. The cap keeps a child from being more
    // opaque than its parent.
    if (const auto* opacity = Enabled<Opacity>(object))
        sheet.opacity *= std::min(opacity->alpha, 1.f);
    if (sheet.opacity <= 0 || sheet.PixelsPerUnit() < kSmallestScale)
        return;

    if (const UiRect* rect = object.Get<UiRect>()) {
        const Rect area = rect->Bounds();
        const auto* image = Enabled<Image>(object);
        if (image && FillsWindow(sheet, area, *image)) {
            // Everything gathered so far would be painted earlier and so lies beneath, layers of
            // other canvases included. The box itself is added afterwards.
            layers.clear();
            hidesWorld = true;
        }
        const auto* shine = image ? Enabled<Shine>(object) : nullptr;
        layers.push_back({sheet, area, image, shine ? shine->position : 0, Enabled<Text>(object)});
        if (Enabled<ClipRect>(object)) {
            const Rect window = PixelBounds(sheet, area);
            // Set after the object's own layer was added, so it cuts only the children. Nested
            // windows narrow each other to what they have in common.
            sheet.clip = {glm::max(sheet.clip.min, window.min), glm::min(sheet.clip.max, window.max)};
        }
    }
    for (const auto& child : object.Children()) {
        // A canvas within a canvas is drawn in its own turn.
        if (child->IsActive() && !child->Get<Canvas>())
            Gather(*child, worldToPixels, sheet);
    }
}

void CanvasPass::GatherInWorld(const Camera& camera) {
    const Billboard billboard{camera};
    std::vector<std::pair<const Canvas*, Sheet>> shown;
    for (const Canvas* canvas : Canvas::Running()) {
        if (!canvas->inWorld)
            continue;
        if (const auto sheet = billboard.At(canvas->Owner().Position()))
            shown.emplace_back(canvas, *sheet);
    }
    // The sort order counts before the distance: a near canvas of order 0 is painted before a far
    // one of order 1. Within one order the negated depth puts the furthest first, and ties stay as
    // they were.
    std::ranges::stable_sort(shown, {}, [](const auto& each) {
        return std::pair{each.first->sortOrder, -each.second.depth};
    });

    for (const auto& [canvas, sheet] : shown) {
        // The canvas keeps its object's scale, but neither its place nor its turn.
        const Mat4& world = canvas->Owner().WorldMatrix();
        const Vec2 scale{glm::length(Vec3{world[0]}), glm::length(Vec3{world[1]})};
        // An object flattened to nothing along some axis has no inverse to take below.
        if (glm::determinant(world) == 0)
            continue;
        Mat4 facing{1};
        // At 50 pixels per unit of the world, a canvas scaled to 0.01 gets half a pixel for each
        // of its own units.
        facing[0].x = sheet.toPixels[0].x * scale.x;
        facing[1].y = sheet.toPixels[1].y * scale.y;
        facing[3] = {sheet.toPixels[2], 0, 1};
        // `Gather` multiplies by each object's world matrix. The inverse cancels the canvas's own,
        // so the canvas lands on `facing` and its children keep their places relative to it.
        Gather(canvas->Owner(), facing * glm::inverse(world), sheet);
    }
}

} // namespace tarnvale
