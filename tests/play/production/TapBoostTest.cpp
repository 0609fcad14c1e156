/*
 * Checks that quick taps on the ground double the boost factor, speed up the machine and show its
 * trails until the taps stop. SetUp starts a session with a single machine and lets it settle, so
 * the speed read first is the one at rest. The factor comes from the game's state and the visible
 * effect from the machine, which have to change together.
 */
#include "engine/graphics/Trail.h"
#include "play/MachineFixture.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {
namespace {

class TapBoostTest : public MachineFixture {
protected:
    void SetUp() override {
        StartAlone();
        player.Wait(1.5);
    }

    void TapTwice() {
        player.Tap("ground");
        player.Wait(0.2);
        player.Tap("ground");
    }

    static float MachineSpeed() { return Machine(0).animator->speed; }
    static bool HasTrails() { return Machine(0).trailEffect.front()->IsRunning(); }
};

TEST_F(TapBoostTest, QuickTapsDoubleTheFactorUntilTheyStop) {
    const float atRest = MachineSpeed();
    player.Tap("ground");
    player.Wait(1.1);
    // 1.1 seconds after the first tap is too late, so the pair does not count as quick.
    player.Tap("ground");
    EXPECT_EQ(State().boostFactor, 1);

    // The first tap here follows the one above with no pause, so the factor is 2 from the first
    // round on.
    for (int tap = 0; tap < 4; ++tap) {
        player.Tap("ground");
        player.Wait(0.45);
        EXPECT_EQ(State().boostFactor, 2);
    }
    EXPECT_GT(MachineSpeed(), atRest);
    EXPECT_TRUE(HasTrails());

    // 0.45 + 0.15 = 0.6 seconds after the last tap, the boost has lapsed.
    player.Wait(0.15);
    EXPECT_EQ(State().boostFactor, 1);
    EXPECT_EQ(MachineSpeed(), atRest);
    EXPECT_FALSE(HasTrails());
}

TEST_F(TapBoostTest, TapsStackOnTheSpeedBonusButNotOnAShopBooster) {
    GameManagerNew& economy = Economy();
    economy.ActivateSpeedBooster();
    TapTwice();
    EXPECT_EQ(State().boostFactor, 4);
    // The factors multiply, 2 x 2 = 4, but the machine's speed stops at 1.5 times satisfiedSpeed.
    EXPECT_FLOAT_EQ(MachineSpeed(), 1.5f * economy.satisfiedSpeed);
    player.Wait(0.6);
    EXPECT_EQ(State().boostFactor, 2);
    EXPECT_TRUE(HasTrails());

    // With the shop booster on, taps are not taken up at all, and the speed is exactly five times
    // the normal one.
    economy.UpdateBooster(5);
    TapTwice();
    EXPECT_FALSE(economy.IsTap);
    EXPECT_FLOAT_EQ(MachineSpeed(), 5 * economy.EmployeeSpeed());
}

TEST_F(TapBoostTest, TheSeventhPressBringsBackBonusButtonsThatWereLeftHidden) {
    Object& bonuses = GamePlayGuiNew::Instance->bonusesPanel->SetActive(false);
    for (int press = 1; press <= 7; ++press) {
        player.Tap("ground");
        EXPECT_EQ(bonuses.IsOn(), press == 7) << press;
    }
}

TEST_F(TapBoostTest, TapsOnTheInterfaceAreNoBoost) {
    GiveMoney(1e6);
    // No pause between these taps, so they would count as quick ones if the interface let them
    // through.
    for (int tap = 0; tap < 3; ++tap) {
        Tap("upgrade.profit");
        EXPECT_EQ(State().boostFactor, 1);
    }
}

} // namespace
} // namespace tarnvale
