#include "scenes/tutorial/Overlays.h"

#include "progression/level/HudScript.h"
#include "scenes/game/GameScene.h"
#include "scenes/tutorial/Cover.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "screen/effects/EnableDisable.h"
#include "screen/main/GamePlayGuiNew.h"

#include <cmath>

namespace tarnvale {

namespace {

using namespace Ui;

/// Light, since the guide talks about what lies behind.
constexpr float kDarkness = 0.42f;
// Has to exceed the distance from a subject to the far edge of the window, or light and taps would
// get through beyond it.
constexpr float kPastAnyEdge = 4000;
constexpr float kFrameGap = 14;
constexpr float kFrameRadius = 56;
constexpr float kRippleSeconds = 0.8f;

/// A control that does nothing, beyond one edge of `subject`: a mere picture would pass its taps up to a
/// button that the spotlight belongs to.
void AddBarrier(Object& subject, Vec2 edge) {
    // The pivot mirrors the edge, so the box lies wholly outside. For an edge of (0.5, 1) the
    // pivot is (0.5, 0): the box stands on the top edge, 8000 high and reaching 4000 to either
    // side. The four overlap at the corners and leave just the subject's own rectangle open.
    AddGroup(subject, "barrier",
             {.anchorMin = edge, .anchorMax = edge, .size = Vec2(2 * kPastAnyEdge), .pivot = Vec2(1) - edge})
        .Add<Control>();
}

void AddRipple(Object& parent, float headStart) {
    Image& ring = AddPicture(parent, Stretch(), "ring");
    ring.Owner().Add<Motion>([&ring, headStart](Object& object, float seconds) {
        // Runs from 0 to 1 every 0.8 seconds. With a head start of 0.5 the ring begins halfway, at
        // scale 0.6 and alpha 0.75, and it has faded out by the time it jumps back to the small
        // size.
        const float age = std::fmod(seconds / kRippleSeconds + headStart, 1.f);
        object.SetLocalScale(0.2f + 0.8f * age);
        ring.color.a = 1 - age * age;
    });
}

} // namespace

Object& AddOverlay(GameScene& game, std::string name) {
    return Cover::Make(game.guides, std::move(name), {game.column}).SetActive(false);
}

Announcement AddAnnouncement(GameScene& game, const InformationString& line, std::string label,
                             std::string caption) {
    Object& overlay = AddOverlay(game, "announcement");
    AddDimmer(overlay, "dimmer", kDarkness / 2).SetActive(true);
    AddSpeech(overlay, Anchor::kBottom, {0, 790}).Type(line);
    const ButtonParts next = AddButton(overlay, At(Anchor::kBottom, {0, 520}, kButtonSize),
                                       {.label = std::move(label), .text = std::move(caption)});
    // The button has a switch of its own, so showing the overlay does not show the button with it.
    next.object.SetActive(false).Add<Motion>(Motion::PopIn(0.3f));
    AddShine(next.face);
    AddHand(next.object, {250, -10}, 70);
    // The button stands where the unlock bar does.
    overlay.Add<EnableDisable>({.emptyObject = game.gui->progressFillBar->Owner().Parent()});
    return {overlay, next.button};
}

Announcement AddWelcome(GameScene& game) {
    return AddAnnouncement(game,
                           Line("Welcome to Tarnvale!",
                                "There is *oil* under this meadow, boss. Let's dig it up and make you rich!"),
                           "tutorial.continue", "LET'S GO!");
}

void AddSpotlight(Object& subject) {
    // A clear box whose rim reaches past the window.
    Image& shade = AddBox(subject, Stretch(-kPastAnyEdge - kFrameGap), kClear, kPastAnyEdge + kFrameRadius);
    // The box reaches 4014 past the subject and its outline takes up 4000 of that from the outside
    // in, which leaves a clear hole 14 wider than the subject on each side. The corner radius
    // works the same way: 4056 less 4000 leaves the frame's 56.
    shade.outline = kPastAnyEdge;
    shade.outlineColor = Palette::kInk.Darker(0.4f).WithAlpha(kDarkness);
    // Starts 18 outside the subject and is 10 thick, so it covers the seam at 14 where the shade
    // begins.
    Image& frame = AddBox(subject, Stretch(-kFrameGap - 4), kClear, kFrameRadius + 4);
    frame.outline = 10;
    frame.outlineColor = Palette::kYellow;
    // The sine is shifted into 0 to 1, so the frame swings between pure yellow and white, about
    // 1.3 times a second.
    frame.Owner().Add<Motion>([&frame](Object&, float seconds) {
        frame.outlineColor = Palette::kYellow.Mixed(kWhite, 0.5f + 0.5f * std::sin(8 * seconds));
    });
    for (const Vec2 edge : {Anchor::kTop, Anchor::kBottom, Anchor::kLeft, Anchor::kRight})
        AddBarrier(subject, edge);
}

Button& AddStandIn(Object& parent, Button& card, std::string label) {
    Object& object = Cover::Make(parent, label, {card.Owner()}).SetActive(false);
    object.label = std::move(label);
    Button& button = object.Add<Button>();
    button.onPressedChanged.Add(card, [&card](bool isPressed) { card.onPressedChanged.Raise(isPressed); });
    return button;
}

Object& AddHandOver(Button& standIn) {
    return AddHand(standIn.Owner(), {60, 130}, 165).SetActive(false);
}

Speech AddSpeechOverCards(Object& overlay) {
    // The position is the card's middle, so half its height of 330 is added: its lower edge then
    // sits 20 above the foot.
    return AddSpeech(overlay, Anchor::kBottom, {0, Places::kFootHeight + Speech::kSize.y / 2 + 20});
}

Object& AddTapOverlay(GameScene& game) {
    Object& overlay = AddOverlay(game, "tap hint");
    AddSpeechOverCards(overlay).Print(
        Line("Faster, faster!", "*Tap the ground* again and again. Everything goes twice as fast!"));
    Object& spot = AddGroup(overlay, "spot", At({-330, 290}, {340, 340}));
    // Half a cycle apart, so that one ring is midway as the other starts.
    AddRipple(spot, 0);
    AddRipple(spot, 0.5f);
    AddHand(spot, {0, 0}).SetLocalScale(1.25f);
    AddPulse(AddOutlined(spot, At({0, 190}, {340, 90}), "TAP! TAP!", 64, "tutorial.tap").Owner(), 0.12f);
    return overlay;
}

Object& AddLevelUpOverlay(GameScene& game) {
    Object& overlay = AddOverlay(game, "level-up hint");
    const HudScript& hud = *game.gui->HudScriptManager;
    Object& spot = Cover::Make(overlay, "spot", {hud.levelButton, hud.freeButton});
    AddSpotlight(spot);
    AddHand(spot, {90, -10});
    AddSpeechOverCards(overlay).Type(
        Line("You levelled up!", "Tap *LEVEL UP* at the top to collect your first cash bonus."));
    return overlay;
}

} // namespace tarnvale
