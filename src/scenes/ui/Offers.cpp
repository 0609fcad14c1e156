/*
 * Builds buttons that pay out for a watched video, and offers that pair such a button with a plain
 * one. AddOffer makes both kinds in every case and picks by configuration which holder is active.
 * The video button leaves here wired to its RewardButton, while the plain one is returned unbound,
 * so the caller must attach the grant itself.
 */
#include "scenes/ui/Offers.h"

#include "platform/Config.h"
#include "platform/Platform.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/Widgets.h"
#include "screen/effects/EffectDisable.h"

namespace tarnvale::Ui {

namespace {

/// With no video to show, an hourglass turns on the button's corner.
void AddVideoLook(const ButtonParts& parts) {
    AddShine(parts.face);
    Image& waiting = AddPicture(parts.object, At(Anchor::kTopRight, {-14, -14}, {64, 64}), "hourglass");
    // At 120 degrees a second the hourglass takes three seconds for a full turn.
    waiting.Owner().Add<Motion>(Motion::Spin(120));
    // A button without text has an empty `parts.text`, which must become an empty list and not a
    // list with a null in it.
    parts.object.Add<EffectDisable>({.button = parts.button,
                                     .texts = parts.text ? std::vector{parts.text} : std::vector<Ref<Text>>{},
                                     .enableColor = kWhite,
                                     .disableColor = Palette::kOff.Lighter(0.6f),
                                     .adsLogo = waiting,
                                     .targetScale = 1.04f});
}

} // namespace

VideoButton AddVideoButton(Object& parent, const Placement& place, std::string label, RewardType type,
                           std::string text) {
    const ButtonParts parts = AddButton(
        parent, place,
        {.label = std::move(label), .text = std::move(text), .icon = "video", .color = Palette::kProfit});
    auto& reward = parts.object.Add<RewardButton>({.myRewardType = type, .myButton = parts.button});
    parts.button.onClick.Add(reward, &RewardButton::WatchRewardedVideo);
    AddVideoLook(parts);
    return {parts, reward};
}

Offer AddOffer(Object& parent, const Placement& place, const std::string& panel, RewardType type,
               const std::string& text) {
    const bool isDirect = Platform::Current().config.offers == Config::Offers::Direct;
    Object& offer = AddGroup(parent, "offer", place);
    // Each has a holder, so that a rule which switches a button on cannot bring out the wrong one.
    Object& direct = AddGroup(offer, "direct").SetActive(isDirect);
    // The two conditions are opposites, so exactly one holder is on. The choice is made once, at
    // building time.
    Object& video = AddGroup(offer, "video").SetActive(!isDirect);
    const ButtonParts grant = AddButton(direct, Stretch(), {.label = panel + ".grant", .text = text});
    AddShine(grant.face);
    return {offer, grant, AddVideoButton(video, Stretch(), panel + ".video", type, text)};
}

} // namespace tarnvale::Ui
