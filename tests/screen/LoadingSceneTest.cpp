#include "screen/loading/LoadingScene.h"

#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

using Loading = EngineFixture;

TEST_F(Loading, TheOverlayFillsThenOutlastsTheSwitchToTheGameAtSixSeconds) {
    Scenes::Current().Register("game", [](Object&) {});
    const Ref<Image> bar = Make("loading", [](Object& loading) -> Image& {
        Image& fill = loading.AddChild("overlay").Add<Image>({});
        loading.Add<LoadingScene>({.sceneName = "game", .fillImage = fill});
        return fill;
    });
    RunFor(1.25f);
    EXPECT_NEAR(bar->fillAmount, 0.5, 0.02);
    RunFor(4.65f);
    EXPECT_NE(Scenes::Current().ActiveName(), "game");
    RunFor(0.3f);
    EXPECT_EQ(Scenes::Current().ActiveName(), "game");
    EXPECT_TRUE(bar->IsRunning());

    LoadingScene::Instance->DisableMe();
    EXPECT_FALSE(bar->IsRunning());
}

} // namespace
} // namespace tarnvale
