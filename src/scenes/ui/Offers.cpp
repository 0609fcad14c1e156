#include "scenes/ui/Offers.h"

#include "platform/Config.h"
#include "platform/Platform.h"

namespace tarnvale::Ui {

VideoButton AddVideoButton(Object& parent, const Placement& place, std::string label, RewardType type,
                           std::string text) {
    const ButtonParts parts = AddButton(
        parent, place,
        {.label = std::move(label), .text = std::move(text), .icon = "video", .color = Palette::kProfit});
    auto& reward = parts.object.Add<RewardButton>({.myRewardType = type, .myButton = parts.button});
    parts.button.onClick.Add(reward, &RewardButton::WatchRewardedVideo);
    return {parts, reward};
}

Offer AddOffer(Object& parent, const Placement& place, const std::string& panel, RewardType type,
               const std::string& text) {
    const bool isDirect = Platform::Current().config.offers == Config::Offers::Direct;
    Object& offer = AddGroup(parent, "offer", place);
    // Each has a holder, so that a rule which switches a button on cannot bring out the wrong one.
    Object& direct = AddGroup(offer, "direct").SetActive(isDirect);
    Object& video = AddGroup(offer, "video").SetActive(!isDirect);
    return {offer, AddButton(direct, Stretch(), {.label = panel + ".grant", .text = text}),
            AddVideoButton(video, Stretch(), panel + ".video", type, text)};
}

} // namespace tarnvale::Ui
