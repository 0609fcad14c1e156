/*
 * Fits a rectangle around the joint bounds of its targets.
 */
#include "scenes/tutorial/Cover.h"

namespace tarnvale {

namespace {

Rect BoundsOf(const Object& object) {
    return object.Get<UiRect>()->WorldBounds();
}

} // namespace

Object& Cover::Make(Object& parent, std::string name, std::vector<Ref<Object>> targets) {
    Object& object = UiRect::Make(parent, std::move(name), {});
    // Fitted at once, so the size is right before the first update.
    object.Add<Cover>(std::move(targets)).Fit();
    return object;
}

void Cover::Fit() {
    // Needs at least one target. Spans 0 to 2 and 4 to 6 give a width of 6 around 3.
    Rect bounds = BoundsOf(*targets.front());
    for (const Ref<Object>& target : targets) {
        const Rect other = BoundsOf(*target);
        bounds = {glm::min(bounds.min, other.min), glm::max(bounds.max, other.max)};
    }
    Owner().Get<UiRect>()->SetSize(bounds.max - bounds.min);
    Owner().SetPosition({(bounds.min + bounds.max) / 2.f, 0});
}

} // namespace tarnvale
