/*
 * Puts up the title screen under a new "LoadingScene" object and adds a progress bar, a caption
 * with blinking dots and an empty line for hints. The work over time is left to three components:
 * one gets the dots, one the hint texts with the line to show them in, and one the name of the
 * scene with the bar's fill.
 */
#include "scenes/screen/LoadingOverlay.h"

#include "scenes/AllScenes.h"
#include "scenes/screen/TitleScreen.h"
#include "scenes/ui/Widgets.h"
#include "screen/loading/HintManager.h"
#include "screen/loading/LoadingScene.h"
#include "screen/loading/blinkLoadingDots.h"

namespace tarnvale {

namespace {

using namespace Ui;

constexpr int kDots = 3;

std::vector<std::string> Hints() {
    return {
        "Tap the ground quickly to speed up the whole site.",
        "Every upgrade brings your next machine closer.",
        "Your machines keep earning while you are away.",
        "Drag to look around, and pinch to zoom.",
        "More fuel stations mean more customers.",
        "Come back every day for a bigger reward.",
        "Chests hold cards that unlock new machine styles.",
        "Reach your goals to earn gems.",
    };
}

void AddCaption(Object& bar) {
    AddOutlined(bar, At({-30, 0}, {240, 70}), "Loading", 50);
    std::vector<Ref<Object>> dots;
    // With a step of 22 the dots stand at x = 92, 114 and 136. Each starts inactive, so the word
    // is bare at first.
    for (int i = 0; i < kDots; ++i)
        dots.push_back(AddOutlined(bar, At({92 + 22 * i, 0}, {30, 70}), ".", 50).Owner().SetActive(false));
    // The turn of the last one hides them all.
    dots.push_back(AddGroup(bar, "pause"));
    bar.Add<blinkLoadingDots>({.blinkImages = std::move(dots)});
}

} // namespace

void BuildLoadingOverlay(Object& root) {
    Object& loader = root.AddChild("LoadingScene");
    const auto [overlay, safeArea] = AddTitleScreen(loader, kLoadingCanvas);

    const Bar bar = AddBar(safeArea, At({0, -560}, {820, 88}), Palette::kYellow);
    AddCaption(bar.object);
    Text& hint = AddOutlined(safeArea, At({0, -710}, {900, 150}), "", 46, "loading.hint");
    // A hint may need more than one line in this 900 unit wide box.
    hint.wraps = true;
    overlay.Add<HintManager>({.HintTextList = Hints(), .showText = hint});

    loader.Add<LoadingScene>({.sceneName = kGameScene, .fillImage = bar.fill});
}

} // namespace tarnvale
