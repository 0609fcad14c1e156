/*
 * Builds modal layers: a hidden object with a shade across the window, and for panels a framed
 * card on top of it. Switching the returned object on starts the shade's fade and the frame's pop
 * together, as both are Motions beneath it.
 */
#include "scenes/ui/Panel.h"

#include "engine/ui/Opacity.h"
#include "scenes/ui/Motion.h"

namespace tarnvale::Ui {

namespace {

/// The parent may be a column or a safe area, and the window any shape.
constexpr float kPastAnyEdge = 8000;
constexpr float kRibbonHeight = 170;
constexpr float kFadeSeconds = 0.15f;

} // namespace

Object& AddDimmer(Object& parent, std::string name, float darkness) {
    Object& object = AddGroup(parent, std::move(name)).SetActive(false);
    Image& shade = AddBox(object, Stretch(-kPastAnyEdge), Palette::kInk.Darker(0.4f).WithAlpha(darkness));
    shade.blocksPointer = true;
    Opacity& opacity = shade.Owner().Add<Opacity>();
    // The alpha climbs linearly, to 0.5 after 0.075 seconds, and stays at 1 from 0.15 on.
    shade.Owner().Add<Motion>(
        [&opacity](Object&, float seconds) { opacity.alpha = std::min(seconds / kFadeSeconds, 1.f); });
    return object;
}

Panel AddPanel(Object& parent, const PanelSpec& spec) {
    Object& object = AddDimmer(parent, spec.name);
    Object& frame = AddGroup(object, "frame", At({0, spec.title.empty() ? 0 : -30}, spec.size));
    frame.Add<Motion>(Motion::PopIn());
    AddBox(frame, Stretch(-4, 20, -4, -22), Palette::kOil.WithAlpha(0.3f), 72);

    Panel panel{object, AddCard(frame, Stretch(), Palette::kCard, 64), nullptr, nullptr};
    if (!spec.title.empty()) {
        // Leaves room for the close button beside the ribbon: a 940 wide card gives 730 with one,
        // and without one 840, cut to 820.
        const float width = std::min(spec.size.x - (spec.hasClose ? 210 : 100), 820.f);
        panel.title =
            AddRibbon(frame, At(Anchor::kTop, {0, -16}, {width, kRibbonHeight}), spec.title, spec.color);
    }
    if (spec.hasClose)
        panel.close = AddCloseButton(frame, spec.name + ".close");
    return panel;
}

} // namespace tarnvale::Ui
