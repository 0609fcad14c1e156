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

constexpr float kSmallestScale = 1e-4f;

template <class T>
const T* Enabled(const Object& object) {
    const T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

Rect PixelBounds(const Sheet& sheet, const Rect& area) {
    const Vec2 centre = sheet.ToPixels(area.Centre());
    const Vec2 half = (glm::abs(sheet.toPixels[0]) * area.Size().x + glm::abs(sheet.toPixels[1]) * area.Size().y) / 2.f;
    return {centre - half, centre + half};
}

void PaintTree(Painter& painter, const Object& object, const Mat4& worldToPixels, Sheet sheet) {
    const Mat4 toPixels = worldToPixels * object.WorldMatrix();
    sheet.toPixels = {Vec2{toPixels[0]}, Vec2{toPixels[1]}, Vec2{toPixels[3]}};
    if (const auto* opacity = Enabled<Opacity>(object))
        sheet.opacity *= std::min(opacity->alpha, 1.f);
    if (sheet.opacity <= 0 || sheet.PixelsPerUnit() < kSmallestScale)
        return;

    if (const UiRect* rect = object.Get<UiRect>()) {
        const Rect area = rect->Bounds();
        if (const auto* image = Enabled<Image>(object)) {
            const auto* shine = Enabled<Shine>(object);
            painter.Paint(sheet, area, *image, shine ? shine->position : 0);
        }
        if (const auto* text = Enabled<Text>(object))
            painter.Paint(sheet, area, *text);
        if (Enabled<ClipRect>(object)) {
            const Rect window = PixelBounds(sheet, area);
            sheet.clip = {glm::max(sheet.clip.min, window.min), glm::min(sheet.clip.max, window.max)};
        }
    }
    for (const auto& child : object.Children()) {
        // A canvas within a canvas is drawn in its own turn.
        if (child->IsActive() && !child->Get<Canvas>())
            PaintTree(painter, *child, worldToPixels, sheet);
    }
}

void PaintWorldCanvases(Painter& painter, const Camera& camera) {
    const Billboard billboard{camera};
    std::vector<std::pair<const Canvas*, Sheet>> shown;
    for (const Canvas* canvas : Canvas::Running()) {
        if (!canvas->inWorld)
            continue;
        if (const auto sheet = billboard.At(canvas->Owner().Position()))
            shown.emplace_back(canvas, *sheet);
    }
    std::ranges::stable_sort(shown, {},
                             [](const auto& each) { return std::pair{each.first->sortOrder, -each.second.depth}; });

    for (const auto& [canvas, sheet] : shown) {
        // The canvas keeps its object's scale, but neither its place nor its turn.
        const Mat4& world = canvas->Owner().WorldMatrix();
        const Vec2 scale{glm::length(Vec3{world[0]}), glm::length(Vec3{world[1]})};
        if (glm::determinant(world) == 0)
            continue;
        Mat4 facing{1};
        facing[0].x = sheet.toPixels[0].x * scale.x;
        facing[1].y = sheet.toPixels[1].y * scale.y;
        facing[3] = {sheet.toPixels[2], 0, 1};
        PaintTree(painter, canvas->Owner(), facing * glm::inverse(world), sheet);
    }
}

} // namespace

void DrawCanvases(Painter& painter) {
    if (const Camera* camera = Camera::Main())
        PaintWorldCanvases(painter, *camera);
    const Mat4 unitsToPixels{glm::mat3{Canvas::PixelsPerUnit()}};
    for (const Canvas* canvas : Canvas::OnScreen())
        PaintTree(painter, canvas->Owner(), unitsToPixels, {.clip = {Vec2{0}, Screen::Current().size}});
    painter.Flush();
}

} // namespace tarnvale
