/*
 * Follows the loading overlay through its timetable, along with the blinking dots and the hints
 * shown beside it. The bar fills, then the launch events go out and the game scene is built, and
 * some seconds later that scene becomes the active one. The overlay outlives the switch and can be
 * hidden and shown again through its static instance. The tests run time to either side of each
 * moment, so a change to one delay shows up at a definite check.
 */
#include "screen/loading/LoadingScene.h"
#include "screen/loading/HintManager.h"
#include "screen/loading/blinkLoadingDots.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/EventLines.h"
#include "services/analytics/AnalyticEvents.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

class Loading : public EngineFixture {
protected:
    /// The overlay of the services scene, loading "game".
    Ref<Image> Open() {
        // The builder notes when the scene is built, which comes well before the scene becomes
        // active. The -1 in builtAt means not yet built.
        Scenes::Current().Register("game", [this](Object&) { builtAt = Time::Now(); });
        Root().AddChild("analytics").Add<AnalyticEvents>();
        return Make("loading", [](Object& loading) -> Image& {
            Image& fill = loading.AddChild("overlay").Add<Image>({});
            loading.Add<LoadingScene>({.sceneName = "game", .fillImage = fill});
            return fill;
        });
    }

    Lines Sent() { return TakeEventLines(platform.analytics); }

    double builtAt = -1;
};

TEST_F(Loading, TheOverlayFillsThenOutlastsTheSwitchToTheGameAtSixSeconds) {
    const Ref<Image> bar = Open();
    RunFor(1.25f);
    // Half full at 1.25 s means the bar takes 2.5 s, so it is already full at the next check, at
    // 2.95 s.
    EXPECT_NEAR(bar->fillAmount, 0.5, 0.02);
    RunFor(1.7f);
    EXPECT_EQ(bar->fillAmount, 1);
    EXPECT_EQ(Sent(), Lines{});
    EXPECT_LT(builtAt, 0);

    RunFor(0.1f);
    EXPECT_EQ(Sent(), (Lines{"logger app_launch", "custom app_launch", "second app_launch",
                             "logger app_install", "custom app_install", "second app_install"}));
    EXPECT_NEAR(builtAt, 3, 0.05);
    // This brings the clock to 5.9 s and the next run to 6.2 s, on either side of the switch at 6
    // s.
    RunFor(2.85f);
    EXPECT_NE(Scenes::Current().ActiveName(), "game");
    RunFor(0.3f);
    EXPECT_EQ(Scenes::Current().ActiveName(), "game");
    EXPECT_TRUE(bar->IsRunning());

    LoadingScene::Instance->DisableMe();
    EXPECT_FALSE(bar->IsRunning());
    LoadingScene::Instance->ActiveMe();
    EXPECT_TRUE(bar->IsRunning());
    // Half full again after the same 1.25 s shows that the bar starts from empty each time the
    // overlay comes back.
    RunFor(1.25f);
    EXPECT_NEAR(bar->fillAmount, 0.5, 0.02);
}

TEST_F(Loading, TheGameLoadsWhenTheLaunchEventsFail) {
    Open();
    // The events are due at about 3 s, so breaking the service now makes them fail while the scene
    // must still switch on time.
    platform.analytics.isBroken = true;
    RunFor(6.2f);
    EXPECT_EQ(Scenes::Current().ActiveName(), "game");
}

TEST_F(Loading, TheDotsShowOneByOneAndThenNoneForABeat) {
    std::vector<Ref<Object>> dots;
    Make("dots", [&](Object& bar) -> blinkLoadingDots& {
        // The dots start switched off, and the list is filled before the component is given it.
        for (int dot = 0; dot < 3; ++dot)
            dots.emplace_back(&bar.AddChild("dot").SetActive(false));
        return bar.Add<blinkLoadingDots>({.blinkImages = dots});
    });
    const auto shown = [&] {
        return std::ranges::count_if(dots, [](const auto& dot) { return dot->IsActive(); });
    };
    // A step comes a frame after its half second, so the steps fall a little after 0.5, 1, 1.5 and 2 s.
    const std::pair<float, long> counts[] = {{0.45f, 0}, {0.6f, 1}, {1.1f, 2}, {1.6f, 0}, {2.15f, 1}};
    float time = 0;
    for (const auto& [at, count] : counts) {
        // The table holds times since the start, so each run covers just the difference: from 0.45
        // to 0.6 s it is 0.15 s.
        RunFor(at - std::exchange(time, at));
        EXPECT_EQ(shown(), count) << at;
    }
}

TEST_F(Loading, AHintShowsAtOnceAndAnotherFiveSecondsLaterThenNoMore) {
    const std::vector<std::string> hints{"one", "two", "three"};
    const Ref<Text> text = Make("overlay", [&](Object& overlay) -> Text& {
        Text& hint = overlay.AddChild("hint").Add<Text>({.text = "none"});
        overlay.Add<HintManager>({.HintTextList = hints, .showText = hint});
        return hint;
    });
    Step();
    EXPECT_TRUE(std::ranges::count(hints, text->text));
    // The half second shifts the one-second windows below, so the change at 5 s falls in the
    // middle of the fifth, from 4.5 to 5.5 s, and not on an edge.
    RunFor(0.5f);

    std::vector<std::string> seen;
    for (int second = 0; second < 20; ++second) {
        // Clearing the text makes any write visible, even one that picks the same hint again.
        text->text = "none";
        RunFor(1);
        seen.push_back(text->text);
    }
    EXPECT_EQ(std::ranges::count(seen, "none"), 19);
    EXPECT_TRUE(std::ranges::count(hints, seen.at(4)));

    const Ref<Text> silent = Make("empty", [&](Object& overlay) -> Text& {
        // With an empty list there is nothing to pick, so the text must be left alone both at the
        // start and five seconds later.
        Text& hint = overlay.AddChild("hint").Add<Text>({.text = "none"});
        overlay.Add<HintManager>({.HintTextList = {}, .showText = hint});
        return hint;
    });
    RunFor(6);
    EXPECT_EQ(silent->text, "none");
}

} // namespace
} // namespace tarnvale
