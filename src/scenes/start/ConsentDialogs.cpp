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

Object& AddBackdrop(Object& parent) {
    Object& canvas = Canvas::MakeOnScreen(parent, "consent", kConsentCanvas);
    AddBox(canvas, Stretch(), Palette::kSea).gradient = 0.25f;
    AddRays(canvas, At({0, 760}, {1900, 1900}), kWhite.WithAlpha(0.3f));
    AddPicture(canvas, At({0, 820}, {700, 240}), "logo");
    return canvas;
}

Object& AddTermsCard(Object& canvas, std::string title, std::string text) {
    Object& card = AddCard(canvas, At({0, -130}, {1000, 1440}), Palette::kCard, 64);
    AddRibbon(card, At(Anchor::kTop, {0, -16}, {780, 170}), std::move(title));
    AddPicture(card, At(Anchor::kTop, {0, -210}, {190, 190}), "shield");
    AddBody(card, At(Anchor::kTop, {0, -455}, {860, 280}), std::move(text), 47);
    return card;
}

ButtonParts AddPrivacyButton(Object& card, float y) {
    ButtonParts parts =
        AddButton(card, At({0, y}, {kButtonSize.x, kLeastTouch}),
                  {.label = "consent.privacy", .text = "PRIVACY POLICY", .color = Palette::kSpeed});
    // With no address configured, the link would lead nowhere.
    parts.object.SetActive(!Platform::Current().config.privacyUrl.empty());
    return parts;
}

void BindToPrivacyLink(Button& button) {
    button.onClick.Add(button, Consent::OpenPrivacyLink);
}

std::pair<Slider&, Image&> AddSliderRow(Object& card, float y, std::string label, std::string text) {
    Object& row = AddInset(card, At({0, y}, {900, 160}));
    AddBody(row, At({-125, -3}, {570, 106}), std::move(text), 42).align = Text::Align::Left;

    Object& slider = AddGroup(row, "slider", At({310, 0}, {230, kLeastTouch}));
    slider.label = std::move(label);
    Image& track = AddBox(slider, Stretch(0, 8, 0, 8), Palette::kOff, 52);
    track.outline = kRim;
    track.outlineColor = Palette::kInk;
    Image& fill = AddBox(track.Owner(), Stretch(kRim), Palette::kBuy, 52 - kRim);
    fill.fillAmount = 0;
    Object& knob =
        AddCard(AddGroup(slider, "travel", Stretch(52, 0, 52, 0)), At({0, 0}, {108, 112}), kWhite, 54);
    return {slider.Add<Slider>({.knob = knob, .snaps = true}), fill};
}

struct SliderDialog {
    Object& card;
    Button& privacy;
    ConsentSlidersWiring sliders;
};

SliderDialog AddSliderDialog(Object& parent) {
    Object& card = AddTermsCard(AddBackdrop(parent), "YOUR PRIVACY", kTerms);
    Button& privacy = AddPrivacyButton(card, 46).button;
    const auto [confirm, confirmFill] =
        AddSliderRow(card, -135, "consent.confirm", "I am 16 or older and have read the privacy policy.");
    const auto [agree, agreeFill] =
        AddSliderRow(card, -317, "consent.agree", "I agree to this use of my data.");

    Image& ok = AddPicture(card, At({0, -550}, {480, 160}), "GDPR/btn_gdpr_ok_grey");
    ok.Owner().label = "consent.ok";
    AddOutlined(ok.Owner(), Stretch(0, 0, 0, kLip), "OK", 76);
    return {card,
            privacy,
            {.confirmSlider = confirm,
             .consentSlider = agree,
             .confirmSliderFill = confirmFill,
             .consentSliderFill = agreeFill,
             .validateBtn = ok.Owner().Add<Button>(),
             .validateImage = ok}};
}

void BuildBundle(Object& root) {
    const auto dialog = [](Object& fresh) -> GDPRController& {
        const SliderDialog parts = AddSliderDialog(fresh);
        return fresh.Add<GDPRController>({.privatePolicyLink = parts.privacy, .popupTransform = parts.card},
                                         parts.sliders);
    };
    root.AddChild("SDKBundleManager").Add<SDKBundleManager>({.dialog = dialog});
    root.AddChild("gate").Add<GDPRIntegration>();
}

void BuildSliders(Object& root) {
    Object& dialog = root.AddChild("dialog");
    const SliderDialog parts = AddSliderDialog(dialog);
    dialog.Add<TrelmGDPR>(parts.sliders);
    BindToPrivacyLink(parts.privacy);
}

void BuildPanels(Object& root) {
    Object& canvas = AddBackdrop(root);
    Object& terms = AddTermsCard(canvas, "YOUR PRIVACY", kTerms);
    Object& refusal =
        AddTermsCard(canvas, "NOT AGREED",
                     "Nothing has been stored or sent. Tarnvale cannot start until you agree. You can "
                     "read the terms again, or close the game.");
    auto& dialog = canvas.Add<TrelmGDPRSmart>({.agreeTermsPanel = terms, .dontAgreeAndroid = refusal});

    const auto addAnswer = [&](Object& card, float y, const ButtonSpec& spec,
                               void (TrelmGDPRSmart::*answer)()) {
        AddButton(card, At({0, y}, {700, kButtonSize.y}), spec).button.onClick.Add(dialog, answer);
    };
    for (Object* card : {&terms, &refusal}) {
        card->Get<UiRect>()->SetSize({1000, card == &terms ? 1240 : 1040});
        BindToPrivacyLink(AddPrivacyButton(*card, card == &terms ? -66 : -150).button);
    }
    addAnswer(terms, -280, {.label = "consent.agree", .text = "I AGREE"},
              &TrelmGDPRSmart::AgreeToTermsPressed);
    addAnswer(terms, -460, {.label = "consent.refuse", .text = "I DON'T AGREE", .color = Palette::kRed},
              &TrelmGDPRSmart::DontAgreeToTermsPressed);
    addAnswer(refusal, -370, {.label = "consent.back", .text = "BACK TO THE TERMS"},
              &TrelmGDPRSmart::ShowTerms);
}

} // namespace

// The older dialogs have no gate: with nothing owed, the ad coordinator leads on by itself.
void BuildConsent(Object& root) {
    const Config::Consent variant = Platform::Current().config.consent;
    if (variant == Config::Consent::Bundle)
        BuildBundle(root);
    else if (Consent::IsOwed())
        variant == Config::Consent::Sliders ? BuildSliders(root) : BuildPanels(root);
}

} // namespace tarnvale
