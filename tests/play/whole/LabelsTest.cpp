/*
 * Checks the labels by which scripts find controls, against a running game. One test collects the
 * labels in the scene and looks up each promised name. The others tap controls by label while
 * their panels are still on the move, then look for the effect in the game's state. A label that
 * counted as ready too early would lose its tap, and the state read afterwards would show it.
 */
#include "play/GameFixture.h"

#include <set>
#include <sstream>

namespace tarnvale {
namespace {

/// Scripts outside this project rely on these.
constexpr const char* kPromisedLabels = R"(
    upgrade.capacity upgrade.speed upgrade.profit freeGems money gems level unlockBar
    upgrade.capacity.price upgrade.speed.price upgrade.profit.price
    upgrade.capacity.level upgrade.speed.level upgrade.profit.level
    open.shop open.settings open.level open.daily open.achievements open.styles open.vip
    open.super open.speed open.golden
    ground station.first station.land.1 station.land.5 station.sand.1 station.sand.3
    station.water.1 station.water.3
    tutorial.continue tutorial.speed tutorial.capacity tutorial.profit tutorial.train
    shop.close settings.close levelUp.close daily.close achievements.close styles.close vip.close
    bonus.close booster.close notEnough.close
    levelUp.grant levelUp.video levelUp.gems levelUp.amount bonus.grant bonus.video vip.grant vip.video
    offline.grant offline.video offline.gems offline.collect offline.amount
    shop.booster.0 shop.booster.3 shop.warp.0 shop.warp.2 warp.collect
    shop.silver shop.golden shop.freeGolden shop.video.silver_chest shop.video.golden_chest
    shop.video.free_gems shop.video.hiring_upgrade shop.video.speed_upgrade shop.video.profit_upgrade
    daily.claim achievement.0 achievement.38 styles.land styles.sand styles.water styles.shop
)";

using LabelsTest = GameFixture;

TEST_F(LabelsTest, TheGameSceneHoldsEveryNameThatScriptsRelyOn) {
    Start();
    std::set<std::string> found;
    // Objects that share a label fall into one entry, so this proves that a name is there, not
    // that it is unique.
    Scenes::Current().Root().Visit([&](Object& object) { found.insert(object.label); });

    std::istringstream promised(kPromisedLabels);
    // Extraction splits at any whitespace, so the layout of the list above is free.
    for (std::string label; promised >> label;)
        EXPECT_TRUE(found.contains(label)) << label;
}

TEST_F(LabelsTest, AControlIsReadyOnlyOnceATapThereReachesIt) {
    Start(Preset::Played, Tuned());
    // The visitor's button pops in among the offers, and the panel that it opens pops in too.
    player.PressSpace();
    // The first entry must spell out std::pair: the type of the list is deduced from it, and the
    // braced second entry converts to it.
    for (const auto& [control, popups] : {std::pair{"open.vip", Popups{"vip"}}, {"vip.close", Popups{}}}) {
        player.Until(control, 5);
        player.Tap(control);
        EXPECT_EQ(State().popups, popups) << control;
    }
}

class ShopWayTest : public LabelsTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShopWayTest, AControlInASlidingAndScrollingPanelIsReadyOnlyOnceATapThereReachesIt) {
    constexpr int kGems = 100;
    Start(Preset::Played, {{"IsFirstTimeStart", 1}});
    player.Wait(1);
    GiveGems(kGems);
    // The shop slides in, and two of its ways in scroll its content meanwhile.
    Tap(GetParam());
    Tap("shop.booster.0", 3);
    player.Wait(0.6);
    // Fewer gems show that the booster was paid for, the factor that it also took effect.
    EXPECT_LT(State().gems, kGems);
    EXPECT_GT(State().boostFactor, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, ShopWayTest, testing::Values("open.shop", "open.shop.money", "open.shop.gems"),
                         [](const auto& way) {
                             std::string name = way.param;
                             // GoogleTest takes no dots in a test's name, so open.shop.money
                             // becomes openshopmoney.
                             std::erase(name, '.');
                             return name;
                         });

} // namespace
} // namespace tarnvale
