/*
 * Checks how shop boosters add up, extend, merge, run out and survive a restart, by buying them
 * through the manager and reading the game's factor, the shown times and the stored keys. A
 * restart is played by relaunching, moving the platform clock and building the scene again with
 * another manager. What the store holds is therefore the link between one launch and the next, and
 * the last test edits it in that gap.
 */
#include "progression/boosters/BoosterManagerNew.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;

class ShopBoosterTest : public MainScreenFixture {
protected:
    // Looked up on each call, because every Start adds another manager; call it only after Start,
    // since it dereferences the pointer.
    static BoosterManagerNew& Boosters() { return *BoosterManagerNew::Instance; }

    void Start() {
        Build();
        Part().Add<BoosterManagerNew>({
            .boosterGemsRequired = {10},
            .boosterTime = {30},
            .boosterFactor = {2},
            .timeWarpGemsRequired = {},
            .jumpTime = {},
            .dailyRewardBoosterFactor = {},
            .dailyRewardBoosterTime = {},
            .boosterCards = {},
            .timeWarpCards = {},
            .boosterIcon = {},
            .headerBoosterIcon = {},
            .dailyRewardBoosterIcon = {},
            .timeRewardPanel = Hidden(),
            .timeTextAmount = Label(),
            .boosterPanel = Hidden(),
            .iconImage = Part().Add<Image>({}),
            .multiplierBoosterText = Label(),
            .timerPanel = Part(),
            .timerText = Label(),
            .headerIconImage = Part().Add<Image>({}),
        });
        RunFor(0.2f);
    }

    // The clock moves before the new manager exists, so the absence can only be reckoned from what
    // was stored.
    void RestartAfter(Ticks absence) {
        Relaunch();
        platform.clock.Advance(absence);
        Start();
    }
};

// The factors sum to 2 + 3 + 2 = 7. The second purchase of 2 lengthens its time to 3600 s, so it
// still counts after 45 minutes but not after 70, while factor 3 lasts 5400 s.
TEST_F(ShopBoosterTest, FactorsAddUpExtendAndExpireAcrossLaunches) {
    Start();
    Boosters().ActivateNewBooster(2, 1800);
    Boosters().ActivateNewBooster(3, 5400);
    Boosters().ActivateNewBooster(2, 1800);
    EXPECT_EQ(Game().boostFactor, 7);
    EXPECT_EQ(Boosters().GetMaxBoosterTime(), "01h 30m 00s");

    RestartAfter(45min);
    EXPECT_EQ(Game().boostFactor, 7);

    RestartAfter(25min);
    EXPECT_EQ(Game().boostFactor, 3);
    // Of 90 minutes 70 are gone, and the 0.2 s run by Start takes the text just below 20 minutes.
    EXPECT_EQ(Boosters().timerText->text, "19m 59s");

    RestartAfter(20min);
    EXPECT_EQ(Game().boostFactor, 1);
    EXPECT_FALSE(Game().isBoostEnable);
    EXPECT_FALSE(platform.store.HasKey("TimedRewardsTimeBoosterTimer-3"));
}

TEST_F(ShopBoosterTest, BuyingThePresentTotalMergesAllTheTime) {
    Start();
    // 2 + 3 makes 5, so buying 5 replaces both instead of giving 10, and the three times join to
    // 1800 s.
    Boosters().ActivateNewBooster(2, 600);
    Boosters().ActivateNewBooster(3, 600);
    Boosters().ActivateNewBooster(5, 600);
    EXPECT_EQ(Game().boostFactor, 5);
    EXPECT_EQ(Boosters().GetMaxBoosterTimeInMint(), "30m 00s");

    engine->SetFocus(false);
    EXPECT_EQ(platform.store.GetString("ActivatedBoosterSpeed"), "5");
    EXPECT_FALSE(platform.store.HasKey("TimedRewardsTimeBoosterTimer-2"));
}

TEST_F(ShopBoosterTest, UnreadableEntriesAreSkipped) {
    // A bad or repeated factor is dropped and the rest still counts: "3,3" gives 3, not 6, and a
    // list with nothing usable gives the neutral 1.
    const std::pair<const char*, float> cases[]{{"x,3", 3}, {"3,3", 3}, {"2", 2}, {"-2,2000000000", 1}};
    for (const auto& [factors, expected] : cases) {
        Start();
        Boosters().ActivateNewBooster(2, 600);
        Boosters().ActivateNewBooster(3, 600);
        Relaunch();
        platform.store.SetString("ActivatedBoosterSpeed", factors);
        Start();
        EXPECT_EQ(Game().boostFactor, expected) << factors;
        EXPECT_EQ(Game().isBoostEnable, expected > 1) << factors;
        // Clears the stored count between launches, so that the next case starts from its own two
        // purchases.
        Relaunch();
        platform.store.SetInt("TotalActivatedBooster", 0);
    }
}

} // namespace
} // namespace tarnvale
