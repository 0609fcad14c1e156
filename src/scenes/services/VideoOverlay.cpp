/*
 * Builds a full-window video screen once, then has a component follow the platform's ad screen
 * each frame. While a video is showing, the component makes the screen visible and updates the bar
 * and the countdown; otherwise it keeps the screen hidden. It holds no playback state of its own,
 * so the ad screen alone decides when the overlay comes and goes.
 */
#include "scenes/services/VideoOverlay.h"

#include "engine/ui/Canvas.h"
#include "platform/AdScreen.h"
#include "platform/Platform.h"
#include "scenes/AllScenes.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Widgets.h"
#include "screen/effects/GradualUiPopUp.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

using namespace Ui;

/// One story in four pictures, each of which pops in its turn.
void AddStory(Object& column) {
    std::vector<Ref<Object>> cards;
    for (const char* picture : {"machine-land-0", "train", "station", "cash-pile"}) {
        Object& card =
            AddCard(column, At({262 * (static_cast<float>(cards.size()) - 1.5f), -400}, {230, 240}));
        AddPicture(card, Stretch(24, 18, 24, 32), picture);
        cards.emplace_back(card);
    }
    column.Add<GradualUiPopUp>({.popUpTransforms = cards, .duration = 0.5f});
}

} // namespace

void VideoOverlay::Build(Object& root) {
    Object& holder = root.AddChild("video");
    // Only this child is switched off. The component goes on the holder, which stays active, or
    // its Update could not bring the screen back.
    Object& screen = Canvas::MakeOnScreen(holder, "screen", kVideoCanvas).SetActive(false);
    Image& backdrop = AddBox(screen, Stretch(), Palette::kGem.Mixed(Palette::kInk, 0.55f));
    backdrop.gradient = 0.25f;
    backdrop.blocksPointer = true;

    Object& column = AddColumn(screen, "column");
    AddRays(column, At({0, 150}, {1500, 1500}));
    AddPulse(AddPicture(column, At({0, 620}, {760, 260}), "logo").Owner());
    Object& picture = AddGroup(column, "picture", At({0, 130}, {780, 680}));
    AddBob(AddPicture(picture, Stretch(), "loading-picture").Owner(), 24);
    AddStory(column);
    AddOutlined(column, At({0, -620}, {1000, 100}), "Pump it. Haul it. Sell it!", 78);
    const Bar bar = AddBar(column, At({0, -800}, {900, 90}), Palette::kYellow, "video.countdown");

    Button& close =
        AddCloseButton(AddGroup(column, "corner", At(Anchor::kTopRight, {-90, -160}, {0, 0})), "video.close");
    // Closes the ad screen only; the overlay hides in the next Update that finds nothing showing.
    close.onClick.Add(close, [] { Platform::Current().adScreen.Close(); });
    holder.Add<VideoOverlay>({.screen = screen, .progress = bar.fill, .countdown = bar.text});
}

// The ad screen belongs to the platform and not to a scene, so its overlay has to outlive a change
// of scene too.
void VideoOverlay::OnCreate() {
    Owner().KeepAcrossScenes();
}

void VideoOverlay::Update() {
    const AdScreen& video = Platform::Current().adScreen;
    screen->SetActive(video.IsShowing());
    if (!video.IsShowing())
        return;
    // The bar fills as time runs out: with a quarter of the video left it stands at 0.75.
    progress->fillAmount = 1 - video.SecondsLeft() / AdScreen::kVideoSeconds;
    // Rounding up keeps the count from reaching 0 early: 2.1 seconds left reads as 3, and 0.4 as
    // 1.
    countdown->text = video.IsRewardEarned() ? "Reward earned! Close to collect"
                                             : fmt::format("Reward in {}", std::ceil(video.SecondsLeft()));
}

} // namespace tarnvale
