/*
 * Assembles the common pieces of the interface from three basic ones: a bare rectangle, an image
 * on a rectangle and a text on a rectangle. Compound pieces nest these and rely on the order of
 * adding, since later children lie over earlier ones. Several take their inner measures as
 * fractions of their own height, which is read back from the rectangle right after it is made, so
 * the placement must already give a real height by then.
 */
#include "scenes/ui/Widgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Motion.h"

namespace tarnvale::Ui {

namespace {

constexpr float kCapsule = 1000;

float HeightOf(const Object& object) {
    return object.Get<UiRect>()->Size().y;
}

Image& AddRimmedBox(Object& parent, const Placement& place, Color color, float cornerRadius) {
    Image& box = AddBox(parent, place, color, cornerRadius);
    box.outline = kRim;
    box.outlineColor = Palette::kInk;
    return box;
}

Text& AddText(Object& parent, const Placement& place, TextSettings settings, std::string label) {
    Object& object = AddGroup(parent, "text", place);
    object.label = std::move(label);
    return object.Add<Text>(std::move(settings));
}

} // namespace

// Squaring leaves channels at 0 and 1 alone and lowers the ones between: 0.5 squares to 0.25, and
// the mix brings it to 0.35 before the final darkening.
Color ShadeOf(Color color) {
    // Multiplying by itself keeps the shade as rich as the colour, where mixing in black would muddy it.
    return color.Mixed(color * color, 0.6f).Darker(0.17f);
}

Object& AddGroup(Object& parent, std::string name, const Placement& place) {
    return UiRect::Make(parent, std::move(name), place);
}

Object& AddColumn(Object& parent, std::string name) {
    return AddGroup(
        parent, std::move(name),
        {.anchorMin = Anchor::kBottom, .anchorMax = Anchor::kTop, .size = {Canvas::kLeastSize.x, 0}});
}

Image& AddBox(Object& parent, const Placement& place, Color color, float cornerRadius) {
    return AddGroup(parent, "box", place).Add<Image>({.color = color, .cornerRadius = cornerRadius});
}

Object& AddCard(Object& parent, const Placement& place, Color color, float cornerRadius) {
    Object& card = AddRimmedBox(parent, place, ShadeOf(color), cornerRadius).Owner();
    card.name = "card";
    // The face leaves 6 of the darker box free on three sides and 20 at the foot, where the extra
    // 14 make the lip. Its corners are tighter by the rim, 34 inside 40, to keep both curves
    // parallel.
    AddBox(card, Stretch(kRim, kRim, kRim, kRim + kLip), color, cornerRadius - kRim);
    return card;
}

Object& AddInset(Object& parent, const Placement& place, Color color, float cornerRadius) {
    Object& inset = AddBox(parent, place, color.Mixed(ShadeOf(color), 0.5f), cornerRadius).Owner();
    inset.name = "inset";
    AddBox(inset, Stretch(0, kRim, 0, 0), color, cornerRadius);
    return inset;
}

Image& AddPicture(Object& parent, const Placement& place, Sprite sprite, Color tint) {
    return AddGroup(parent, "picture", place).Add<Image>({.sprite = std::move(sprite), .color = tint});
}

Text& AddOutlined(Object& parent, const Placement& place, std::string text, float size, std::string label) {
    return AddText(parent, place,
                   {.text = std::move(text), .size = size, .outline = 0.1f, .outlineColor = Palette::kInk},
                   std::move(label));
}

Text& AddBody(Object& parent, const Placement& place, std::string text, float size, std::string label) {
    return AddText(parent, place,
                   {.text = std::move(text), .size = size, .color = Palette::kInk, .wraps = true},
                   std::move(label));
}

Text& AddRibbon(Object& parent, const Placement& place, std::string title, Color color) {
    Image& ribbon = AddPicture(parent, place, "ribbon", color);
    // At a height of 170 the slice border is 127.5, the text size 74.8 and the side margins 93.5.
    // The larger margin at the foot lifts the title above the middle.
    const float height = HeightOf(ribbon.Owner());
    ribbon.sliceBorder = 0.75f * height;
    return AddOutlined(ribbon.Owner(),
                       Stretch(0.55f * height, 0.07f * height, 0.55f * height, 0.28f * height),
                       std::move(title), 0.44f * height);
}

Pill AddPill(Object& parent, const Placement& place, Sprite icon, std::string text, std::string label,
             Color color) {
    Image& capsule = AddRimmedBox(parent, place, color, kCapsule);
    capsule.gradient = 0.08f;
    Object& pill = capsule.Owner();
    const float height = HeightOf(pill);
    // At a height of 100 the icon is 115 wide around a point 45 from the left, so it ends at
    // 102.5, just before the text begins at 105.
    return {pill,
            AddPicture(pill, At(Anchor::kLeft, {0.45f * height, 0}, Vec2{1.15f * height}), std::move(icon)),
            AddOutlined(pill, Stretch(1.05f * height, 0, 0.3f * height, 0), std::move(text), 0.6f * height,
                        std::move(label))};
}

Pill AddSlidingPill(Object& parent, const Placement& place, Vec2 rest, Sprite icon, std::string label,
                    Color color) {
    // The clip sits on a window that stays put and reaches 24 past the pill on every side, so that
    // rim and icon are not cut at rest.
    Object& window = AddGroup(AddGroup(parent, "slide", place), "window", Stretch(-24));
    window.Add<ClipRect>();
    // Rail and pill are shifted by opposite amounts, which cancel out: with a rest of {0, 100} the
    // rail lies at -100 and the pill at +100 within it.
    Object& rail = AddGroup(window, "rail", At(-rest, place.size));
    return AddPill(rail, At(rest, place.size), std::move(icon), "", std::move(label), color);
}

Bar AddBar(Object& parent, const Placement& place, Color color, std::string label) {
    Object& bar = AddRimmedBox(parent, place, Palette::kInk.Mixed(Palette::kSteel, 0.35f), kCapsule).Owner();
    bar.name = "bar";
    Image& fill = AddBox(bar, Stretch(kRim), color, kCapsule);
    fill.gradient = 0.08f;
    fill.fillAmount = 0;
    return {bar, fill, AddOutlined(bar, Stretch(20, 0, 20, 0), "", 0.66f * HeightOf(bar), std::move(label))};
}

Object& AddRays(Object& parent, const Placement& place, Color color) {
    Object& rays = AddGroup(parent, "rays", place);
    // WithAlpha replaces the alpha, hence the product with the colour's own: 0.55 comes out as
    // 0.44.
    AddPicture(rays, Stretch(), "glow", color.WithAlpha(0.8f * color.a));
    AddPicture(rays, Stretch(), "rays", color).Owner().Add<Motion>(Motion::Spin(18));
    return rays;
}

Object& AddStage(Object& parent, const Placement& place, Color color) {
    Object& stage = AddInset(parent, place, color, 44);
    Object& light = AddGroup(stage, "light", Stretch(10));
    light.Add<ClipRect>();
    const float height = HeightOf(stage);
    AddRays(light, At({0, 0.06f * height}, {860, 860}), kWhite.WithAlpha(0.55f));
    AddSparkles(stage, {{-310, 0.31f * height, 96},
                        {315, 0.25f * height, 116},
                        {-260, -0.05f * height, 64},
                        {262, -0.09f * height, 68}});
    return stage;
}

Object& AddBadge(Object& parent, std::string text) {
    // "!" would need 48 and gets the least width of 58, "FREE" gets 114. The offset by half the
    // width keeps the right edge 10 beyond the corner for any length.
    const Vec2 size{std::max(58.f, 26 + 22.f * text.size()), 58};
    Object& badge = AddGroup(parent, "badge", At(Anchor::kTopRight, {10 - size.x / 2, -10}, size));
    Image& tag = AddRimmedBox(badge, Stretch(), Palette::kRed, kCapsule);
    tag.gradient = 0.15f;
    AddPulse(tag.Owner(), 0.14f);
    AddText(tag.Owner(), Stretch(10, 0, 10, 0), {.text = std::move(text), .size = 34}, {});
    return badge;
}

Object& AddHand(Object& parent, Vec2 tip, float degrees) {
    // With the pivot at the top, position and turn both refer to the fingertip. The bob moves the
    // picture inside, so it follows the hand's turned axis.
    Object& hand = AddGroup(parent, "hand", {.position = tip, .size = {190, 190}, .pivot = Anchor::kTop});
    hand.SetLocalRotation(Euler({0, 0, degrees}));
    AddBob(AddPicture(hand, Stretch(), "hand").Owner(), -44, 0.8f);
    return hand;
}

} // namespace tarnvale::Ui
