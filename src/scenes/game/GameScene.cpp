/*
 * Sets up the frame of the game scene, then lets one feature after another fill it. The
 * constructor makes the shared objects and materials under `root`. `BuildGameScene` passes a
 * single `GameScene` by reference through all the `Build...(game)` calls, so what one step stores
 * in it is there for the steps after it. The struct lives only as long as that function, while the
 * objects it refers to hang under `root`.
 */
#include "scenes/game/GameScene.h"

#include "core/economy/GameManagerNew.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "scenes/AllScenes.h"
#include "scenes/Palette.h"
#include "scenes/game/Features.h"
#include "scenes/site/Landscape.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {

// Members are initialised in the order the header declares them, not the order written here.
// `canvas` must therefore stay declared above the four layers that are made inside it.
GameScene::GameScene(Object& root)
    : root(root), managers(root.AddChild("managers")), site(root.AddChild("site")),
      canvas(Canvas::MakeOnScreen(root, "canvas", kMainCanvas)), hud(UiRect::Make(canvas, "hud", Stretch())),
      guides(UiRect::Make(canvas, "guides", Stretch())), panels(UiRect::Make(canvas, "panels", Stretch())),
      prompts(UiRect::Make(canvas, "prompts", Stretch())),
      rewards(Canvas::MakeOnScreen(root, "rewards", kRewardCanvas)), normalMaterial(MakeMaterial()),
      goldenMaterial(MakeMaterial({.color = Palette::kGolden, .shading = Material::Shading::Metal})),
      oilMaterial(MakeMaterial({.color = Palette::kOil})) {}

void BuildGameScene(Object& root) {
    GameScene game(root);
    // Set before any feature is built, with one machine counted for each plot of the site.
    game.economy =
        game.managers.Add<GameManagerNew>({.totalMachines = static_cast<int>(Site::MachinePlots().size())});
    BuildSound(game);
    BuildCamera(game);
    BuildPayouts(game);
    const std::vector<Object*> trees = BuildLandscape(game.site);
    BuildMainScreen(game);

    BuildFlyingBarrels(game);
    BuildMachines(game);
    BuildTapBoost(game);
    BuildRefinery(game);
    BuildCustomers(game);
    BuildDressing(game, trees);
    BuildCarriers(game);

    BuildShop(game);
    BuildFreeGems(game);
    BuildDoubleProfit(game);
    BuildSettings(game);
    BuildPrompts(game);

    BuildLevel(game);
    BuildOfflineEarnings(game);
    BuildBonuses(game);
    BuildDailyReward(game);
    BuildVisitor(game);
    BuildPrestige(game);
    BuildAchievements(game);
    BuildChests(game);
    BuildStyles(game);

    BuildTutorial(game);
    BuildSessionOpening(game);
    BuildFlights(game);
    BuildServices(game);
    BuildCheatPanel(game);
}

} // namespace tarnvale
