#include "scenes/game/GameScene.h"

#include "core/economy/GameManagerNew.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "scenes/AllScenes.h"
#include "scenes/Palette.h"
#include "scenes/achievements/BuildAchievements.h"
#include "scenes/bonus/BuildBonuses.h"
#include "scenes/carriers/BuildCarriers.h"
#include "scenes/chests/BuildChests.h"
#include "scenes/customers/BuildCustomers.h"
#include "scenes/daily/BuildDailyReward.h"
#include "scenes/dressing/BuildDressing.h"
#include "scenes/effects/BuildFlights.h"
#include "scenes/game/Features.h"
#include "scenes/level/BuildLevel.h"
#include "scenes/machines/BuildMachines.h"
#include "scenes/offline/BuildOfflineEarnings.h"
#include "scenes/prestige/BuildPrestige.h"
#include "scenes/prompts/BuildPrompts.h"
#include "scenes/refinery/BuildRefinery.h"
#include "scenes/screen/MainScreen.h"
#include "scenes/services/BuildServices.h"
#include "scenes/shop/BuildShop.h"
#include "scenes/site/Landscape.h"
#include "scenes/site/SiteLayout.h"
#include "scenes/styles/BuildStyles.h"
#include "scenes/tutorial/BuildTutorial.h"
#include "scenes/visitor/BuildVisitor.h"

namespace tarnvale {

GameScene::GameScene(Object& root)
    : root(root), managers(root.AddChild("managers")), site(root.AddChild("site")),
      canvas(Canvas::MakeOnScreen(root, "canvas", kMainCanvas)), hud(UiRect::Make(canvas, "hud", Stretch())),
      guides(UiRect::Make(canvas, "guides", Stretch())), panels(UiRect::Make(canvas, "panels", Stretch())),
      prompts(UiRect::Make(canvas, "prompts", Stretch())),
      rewards(Canvas::MakeOnScreen(root, "rewards", kRewardCanvas)), normalMaterial(MakeMaterial()),
      goldenMaterial(MakeMaterial({.color = Palette::kGolden, .shading = Material::Shading::Metal})),
      oilMaterial(MakeMaterial({.color = Palette::kOil})) {}

// A feature may use what the features before it have built.
void BuildGameScene(Object& root) {
    GameScene game(root);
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

    // Last, since it gathers every video button.
    BuildServices(game);
}

} // namespace tarnvale
