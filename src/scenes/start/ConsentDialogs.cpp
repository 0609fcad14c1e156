/*
 * Builds one of three consent dialogs, picked by the configured variant, out of a shared backdrop,
 * terms card and privacy button. The two slider variants share a whole layout and differ in the
 * component that drives it, while the third switches between two cards with plain buttons. Each
 * layout is worked out for a card with a privacy link and then tightened when no address is
 * configured.
 */
#include "scenes/start/ConsentDialogs.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "scenes/AllScenes.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Widgets.h"
#include "services/consent/Consent.h"
#include "services/consent/GDPRController.h"
#include "services/consent/GDPRIntegration.h"
#include "services/consent/SDKBundleManager.h"
#include "services/consent/TrelmGDPR.h"
#include "services/consent/TrelmGDPRSmart.h"

namespace tarnvale {
namespace {

using namespace Ui;

constexpr const char* kTerms =
    "Tarnvale is free because it can show videos. To choose them, and to learn what "
    "makes the game better, it uses data about your device and how you play.";
// The card's centre. The tallest card, 1440 high, then has its top edge at -130 + 720 = 590, clear
// of the logo, which starts at 820 - 120 = 700.
constexpr float kCardY = -130;
constexpr float kCardWidth = 1000;
constexpr float kSliderRowHeight = 160;

// This one test decides the card's height, whether the button shows and how the confirmation is
// worded, so the three can't disagree.
bool HasPrivacyLink() {
    return !Platform::Current().config.privacyUrl.empty();
}

/// With no address the privacy link would lead nowhere, and its card closes up over it: shorter by the link
/// and the space under it, so that what lies below comes up by half of that as the top comes down by the
/// other half.
float RoomOfPrivacyLink(float linkY, float nextTop) {
    // Measures from the link's top edge to the top edge of what comes next. In the slider dialog
    // that is 46 + kLeastTouch / 2 + 55, since the first row's top is at -135 + 80 = -55.
    return HasPrivacyLink() ? 0 : linkY + kLeastTouch / 2 - nextTop;
}

Object& AddBackdrop(Object& parent) {
    Object& canvas = Canvas::MakeOnScreen(parent, "consent", kConsentCanvas);
    AddBox(canvas, Stretch(), Palette::kSea).gradient = 0.25f;
    AddRays(canvas, At({0, 760}, {1900, 1900}), kWhite.WithAlpha(0.3f));
    AddPicture(canvas, At({0, 820}, {700, 240}), "logo");
    return canvas;
}

// The ribbon, picture and text hang from the top edge, so they follow it when `height` shrinks.
// Whatever a caller places from the centre it has to shift itself.
Object& AddTermsCard(Object& canvas, float height, std::string title, std::string text) {
    Object& card = AddCard(canvas, At({0, kCardY}, {kCardWidth, height}), Palette::kCard, 64);
    AddRibbon(card, At(Anchor::kTop, {0, -16}, {780, 170}), std::move(title));
    AddPicture(card, At(Anchor::kTop, {0, -210}, {190, 190}), "shield");
    AddBody(card, At(Anchor::kTop, {0, -455}, {860, 280}), std::move(text), 47, "consent.terms");
    return card;
}

// The button is made even with no address, only switched off, so callers can hold a reference to
// it either way.
ButtonParts AddPrivacyButton(Object& card, float y) {
    ButtonParts parts =
        AddButton(card, At({0, y}, {kButtonSize.x, kLeastTouch}),
                  {.label = "consent.privacy", .text = "PRIVACY POLICY", .color = Palette::kSpeed});
    parts.object.SetActive(HasPrivacyLink());
    return parts;
}

// For the dialogs whose component isn't given the button. The bundle's GDPRController receives it
// as `privatePolicyLink` instead.
void BindToPrivacyLink(Button& button) {
    button.onClick.Add(button, Consent::OpenPrivacyLink);
}

struct SliderRow {
    Slider& slider;
    Image& fill;
    Text& text;
};

// `label` is used twice: first copied with ".text" added for the body, then moved into the slider,
// so the move has to stay last.
SliderRow AddSliderRow(Object& card, float y, std::string label, std::string text) {
    Object& row = AddInset(card, At({0, y}, {900, kSliderRowHeight}));
    Text& body = AddBody(row, At({-125, -3}, {570, 106}), std::move(text), 42, label + ".text");
    body.align = Text::Align::Left;

    Object& slider = AddGroup(row, "slider", At({310, 0}, {230, kLeastTouch}));
    slider.label = std::move(label);
    Image& track = AddBox(slider, Stretch(0, 8, 0, 8), Palette::kOff, 52);
    track.outline = kRim;
    track.outlineColor = Palette::kInk;
    // The radius shrinks by the rim just as the box does, which keeps the fill's corners parallel
    // to the track's. It starts empty, to match a slider that hasn't been moved.
    Image& fill = AddBox(track.Owner(), Stretch(kRim), Palette::kBuy, 52 - kRim);
    fill.fillAmount = 0;
    Object& knob =
        AddCard(AddGroup(slider, "travel", Stretch(52, 0, 52, 0)), At({0, 0}, {108, 112}), kWhite, 54);
    return {slider.Add<Slider>({.knob = knob, .snaps = true}), fill, body};
}

// References into the freshly built objects, so it is meant to be unpacked at once into a
// component and not kept.
struct SliderDialog {
    Object& card;
    Button& privacy;
    ConsentSlidersWiring sliders;
};

SliderDialog AddSliderDialog(Object& parent) {
    constexpr float kLinkY = 46;
    constexpr float kConfirmY = -135;
    constexpr float kAgreeY = -317;
    constexpr float kOkY = -550;
    constexpr float kHeight = 1440;
    const float room = RoomOfPrivacyLink(kLinkY, kConfirmY + kSliderRowHeight / 2);
    // Rows and button rise by half the room because the card shrinks around its centre. OK thus
    // keeps its distance from the bottom edge: 720 - 550 = 170 with the link, and still 170
    // without it, as both move by `lift`.
    const float lift = room / 2;
    Object& card = AddTermsCard(AddBackdrop(parent), kHeight - room, "YOUR PRIVACY", kTerms);
    Button& privacy = AddPrivacyButton(card, kLinkY).button;
    // Without an address there is no policy to have read, and the one line left sits in the middle.
    const SliderRow confirm = AddSliderRow(
        card, kConfirmY + lift, "consent.confirm",
        HasPrivacyLink() ? "I am 16 or older and have read the privacy policy." : "I am 16 or older.");
    confirm.text.wraps = HasPrivacyLink();
    const SliderRow agree =
        AddSliderRow(card, kAgreeY + lift, "consent.agree", "I agree to this use of my data.");

    // The picture and the button share one object, and both go into the wiring, so the component
    // can change the grey look along with the button's state.
    Image& ok = AddPicture(card, At({0, kOkY + lift}, {480, 160}), "GDPR/btn_gdpr_ok_grey");
    ok.Owner().label = "consent.ok";
    AddOutlined(ok.Owner(), Stretch(0, 0, 0, kLip), "OK", 76);
    return {card,
            privacy,
            {.confirmSlider = confirm.slider,
             .consentSlider = agree.slider,
             .confirmSliderFill = confirm.fill,
             .consentSliderFill = agree.fill,
             .validateBtn = ok.Owner().Add<Button>(),
             .validateImage = ok}};
}

void BuildBundle(Object& root) {
    // A recipe rather than a dialog: nothing is built until the manager calls it with an object to
    // fill. It captures nothing, so it can outlive this function.
    const auto dialog = [](Object& fresh) -> GDPRController& {
        const SliderDialog parts = AddSliderDialog(fresh);
        return fresh.Add<GDPRController>({.privatePolicyLink = parts.privacy, .popupTransform = parts.card},
                                         parts.sliders);
    };
    root.AddChild("SDKBundleManager").Add<SDKBundleManager>({.dialog = dialog});
    root.AddChild("gate").Add<GDPRIntegration>();
}

// Unlike the bundle, this builds its dialog right away, so it should run only when consent is
// owed.
void BuildSliders(Object& root) {
    Object& dialog = root.AddChild("dialog");
    const SliderDialog parts = AddSliderDialog(dialog);
    dialog.Add<TrelmGDPR>(parts.sliders);
    BindToPrivacyLink(parts.privacy);
}

void BuildPanels(Object& root) {
    constexpr float kTermsHeight = 1240;
    constexpr float kTermsLinkY = -66;
    constexpr float kAgreeY = -280;
    constexpr float kRefuseY = -460;
    constexpr float kRefusalHeight = 1040;
    constexpr float kRefusalLinkY = -150;
    constexpr float kBackY = -370;
    // Each card gets its own room because the gaps differ: the links sit 214 and 220 above the
    // centres of the buttons that follow them.
    const float termsRoom = RoomOfPrivacyLink(kTermsLinkY, kAgreeY + kButtonSize.y / 2);
    const float refusalRoom = RoomOfPrivacyLink(kRefusalLinkY, kBackY + kButtonSize.y / 2);
    Object& canvas = AddBackdrop(root);
    Object& terms = AddTermsCard(canvas, kTermsHeight - termsRoom, "YOUR PRIVACY", kTerms);
    Object& refusal =
        AddTermsCard(canvas, kRefusalHeight - refusalRoom, "NOT AGREED",
                     "Nothing has been stored or sent. Tarnvale cannot start until you agree. You can "
                     "read the terms again, or close the game.");
    // Order matters here: the component needs both cards, and the answer buttons need the
    // component as their target, so the cards are made first and their buttons last. The cards
    // share a canvas and a centre, so they overlap if both are active.
    auto& dialog = canvas.Add<TrelmGDPRSmart>({.agreeTermsPanel = terms, .dontAgreeAndroid = refusal});

    const auto addAnswer = [&](Object& card, float y, const ButtonSpec& spec,
                               void (TrelmGDPRSmart::*answer)()) {
        AddButton(card, At({0, y}, {700, kButtonSize.y}), spec).button.onClick.Add(dialog, answer);
    };
    BindToPrivacyLink(AddPrivacyButton(terms, kTermsLinkY).button);
    BindToPrivacyLink(AddPrivacyButton(refusal, kRefusalLinkY).button);
    // Both answers rise by the same half, which keeps the space between them and below them
    // unchanged.
    addAnswer(terms, kAgreeY + termsRoom / 2, {.label = "consent.agree", .text = "I AGREE"},
              &TrelmGDPRSmart::AgreeToTermsPressed);
    addAnswer(terms, kRefuseY + termsRoom / 2,
              {.label = "consent.refuse", .text = "I DON'T AGREE", .color = Palette::kRed},
              &TrelmGDPRSmart::DontAgreeToTermsPressed);
    addAnswer(refusal, kBackY + refusalRoom / 2, {.label = "consent.back", .text = "BACK TO THE TERMS"},
              &TrelmGDPRSmart::ShowTerms);
}

} // namespace

// The older dialogs have no gate: with nothing owed, the ad coordinator leads on by itself.
void BuildConsent(Object& root) {
    const Config::Consent variant = Platform::Current().config.consent;
    // The bundle is built whether or not consent is owed, as its gate has to be there in both
    // cases. The other variants add nothing unless it is owed, and any value besides Bundle and
    // Sliders gets the panels.
    if (variant == Config::Consent::Bundle)
        BuildBundle(root);
    else if (Consent::IsOwed())
        variant == Config::Consent::Sliders ? BuildSliders(root) : BuildPanels(root);
}

} // namespace tarnvale
