#pragma once

#include <vector>

/// The features of the game scene, in the order in which `BuildGameScene` builds them. Each is defined in the
/// file of its name, in its feature's folder, and may use what those before it have built.
namespace tarnvale {

struct GameScene;
class Object;

void BuildSound(GameScene& game);
void BuildCamera(GameScene& game);
/// The amounts that rise from machines and customers.
void BuildPayouts(GameScene& game);
/// The counters, the side buttons, the upgrade cards and the unlock bar, fitted to the safe area.
void BuildMainScreen(GameScene& game);

/// The pools of barrels that fly between machines, carriers and the refinery.
void BuildFlyingBarrels(GameScene& game);
/// Every plot with its machine in each style, their storages and its super machine.
void BuildMachines(GameScene& game);
/// The ground that the player taps to speed the site up.
void BuildTapBoost(GameScene& game);
/// The works with its intakes, stock and sorter, and the belts and stations that it supplies.
void BuildRefinery(GameScene& game);
/// Gives every station its vehicles.
void BuildCustomers(GameScene& game);
/// Brings the site to life: workers, trees that sway, the lighthouse's beam, the refinery's smoke, and the
/// gleam of the golden bonus.
void BuildDressing(GameScene& game, const std::vector<Object*>& trees);
/// Everything that takes barrels from the machines to the refinery.
void BuildCarriers(GameScene& game);

/// The shop with all that it sells, and the wait for its free chest.
void BuildShop(GameScene& game);
/// The side button that gives gems once an hour.
void BuildFreeGems(GameScene& game);
/// The double-profit bonus and its countdown.
void BuildDoubleProfit(GameScene& game);
void BuildSettings(GameScene& game);
/// The panel that says that gems are short, and the two that ask for a rating.
void BuildPrompts(GameScene& game);

/// The level bar and its button on the main screen, and the level-up panel.
void BuildLevel(GameScene& game);
void BuildOfflineEarnings(GameScene& game);
/// The three timed bonuses: their buttons, their panels and the golden look.
void BuildBonuses(GameScene& game);
/// The seven-day calendar and its button.
void BuildDailyReward(GameScene& game);
/// The tycoon who drops in by balloon, his stage and his offer.
void BuildVisitor(GameScene& game);
/// The prestige panels. Their button only shows if the configuration asks for it.
void BuildPrestige(GameScene& game);
/// The goals panel, its manager and the toast.
void BuildAchievements(GameScene& game);
/// The screen on which chests are opened.
void BuildChests(GameScene& game);
/// The styles panel, its manager and the chest guide.
void BuildStyles(GameScene& game);

/// The configured tutorial, and the hint that a station can be bought. It comes after every panel.
void BuildTutorial(GameScene& game);
/// What greets a returning player. The daily reward must have ordered its cards by the time that it is asked.
void BuildSessionOpening(GameScene& game);
/// The coins and gems that fly to their counters, and the bursts of a collected reward.
void BuildFlights(GameScene& game);
/// The second ad network and the connectivity monitor. It gathers every video button, so none may come later.
void BuildServices(GameScene& game);
/// It only shows if the configuration asks for it.
void BuildCheatPanel(GameScene& game);

} // namespace tarnvale
