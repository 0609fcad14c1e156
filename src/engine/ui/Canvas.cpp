/*
 * Makes canvases and keeps those that cover the window as large as it is. One scale,
 * PixelsPerUnit, ties pixels to canvas units, both for sizing here and for turning touch points
 * into canvas points elsewhere.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/ui/UiRect.h"

namespace tarnvale {

Object& Canvas::MakeOnScreen(Object& parent, std::string name, int sortOrder) {
    // With the pivot at the bottom left, the rectangle grows up and right from its origin, so
    // resizing doesn't shift that corner.
    Object& object = UiRect::Make(parent, std::move(name), {.pivot = Anchor::kBottomLeft});
    object.Add<Canvas>({.sortOrder = sortOrder}).FitToScreen();
    return object;
}

Object& Canvas::MakeInWorld(Object& parent, std::string name, Vec3 position, Vec2 size, float metresPer100) {
    Object& object = UiRect::Make(parent, std::move(name), {.size = size});
    object.SetLocalPosition(position).SetLocalScale(metresPer100 / 100);
    object.Add<Canvas>({.inWorld = true});
    return object;
}

// The tighter axis decides: a 2250 by 3000 window gives 2 and 1.5, so 1.5, and the canvas becomes
// 1500 by 2000 units.
float Canvas::PixelsPerUnit() {
    const Vec2 fit = Screen::Current().size / kLeastSize;
    return std::min(fit.x, fit.y);
}

std::vector<Canvas*> Canvas::OnScreen() {
    std::vector<Canvas*> canvases;
    std::ranges::copy_if(Running(), std::back_inserter(canvases), std::not_fn(&Canvas::inWorld));
    // Stable, so canvases with an equal order keep the order they are listed in.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

void Canvas::FitToScreen() {
    if (inWorld)
        return;
    const Vec2 size = Screen::Current().size / PixelsPerUnit();
    if (UiRect& rect = *Owner().Get<UiRect>(); rect.Size() != size)
        rect.SetSize(size);
}

void Canvas::OnEnable() {
    Enlist();
    FitToScreen();
}

} // namespace tarnvale
