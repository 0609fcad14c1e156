/*
 * Checks the bonus buttons that appear by themselves: when they come, how they take turns, and
 * what each bonus does until it ends. Quick shortens the timings so that several turns fit into a
 * test. TimedBonusTest mostly watches the buttons come and go, while BonusOfferTest takes each
 * bonus in turn, once for each kind of offer it is instantiated with, and compares the game during
 * the effect with the game after it.
 */
#include "engine/graphics/MeshRenderer.h"
#include "play/OffersFixture.h"
#include "progression/bonus/GoldenBooster.h"
#include "progression/boosters/BoosterManagerNew.h"
#include "scenes/Palette.h"

namespace tarnvale {
namespace {

using Names = std::vector<std::string>;

/// A bonus every 12 seconds, whose button stays for 3.
MemoryStore::Values Quick(MemoryStore::Values stored = {}) {
    // A key that the caller has set stays as it is, so Quick({{"bonus_timed_frequency", 40}})
    // keeps its 40.
    stored.insert({{"bonus_timed_first_delay", 1},
                   {"bonus_timed_frequency", 10},
                   {"bonus_timed_frequency_factor_vip", 2},
                   {"bonus_timed_stay", 3}});
    return stored;
}

class TimedBonusTest : public MachineFixture {
protected:
    /// The buttons that come, in turn, when none is tapped.
    Names OffersIn(int seconds) {
        Names offers;
        std::string last;
        for (; seconds > 0; --seconds) {
            player.Wait(1);
            std::string shown;
            for (const std::string name : {"super", "speed", "golden"})
                shown += IsReady("open." + name) ? name : "";
            // Looks once a second and notes a button when it first shows, so one that stays for 3
            // s counts once. The empty seconds between reset last, which lets the same button
            // count again on its next turn.
            if (shown != std::exchange(last, shown) && !shown.empty())
                offers.push_back(shown);
        }
        return offers;
    }
};

TEST_F(TimedBonusTest, TheFirstComesAfter105SecondsAndStaysFor15) {
    StartAlone();
    player.Wait(103);
    EXPECT_FALSE(IsReady("open.super"));
    player.Until("open.super", 3);
    player.Wait(14);
    EXPECT_TRUE(IsReady("open.super"));
    player.Wait(1.2);
    EXPECT_FALSE(IsReady("open.super"));
}

TEST_F(TimedBonusTest, TheyRotateAndSpeedLosesItsTurnToAShopBooster) {
    StartAlone(Quick());
    EXPECT_EQ(OffersIn(53), (Names{"super", "speed", "golden", "super"}));
    BoosterManagerNew::Instance->ActivateNewBooster(2, 600);
    // Speed would be next after super. It is passed over while the shop's booster runs, and golden
    // takes its place without a gap.
    EXPECT_EQ(OffersIn(36), (Names{"golden", "super", "golden"}));
}

TEST_F(TimedBonusTest, OnlyTheTunedOnesComeAndOneTurnedDownGivesNothing) {
    StartAlone(Quick({{"bonus_super", 0}, {"bonus_golden", 0}}));
    Tap("open.speed", 13);
    Tap("bonus.close");
    EXPECT_EQ(State().boostFactor, 1);
    EXPECT_EQ(OffersIn(26), (Names{"speed", "speed"}));

    Relaunch(0, {{"bonus_speed", 0}});
    EXPECT_EQ(OffersIn(14), Names{});
}

class BonusOfferTest : public OffersFixture {
protected:
    void Take(const std::string& name) {
        Tap("open." + name, 45);
        TakeOffer("bonus");
        EXPECT_TRUE(State().popups.empty());
    }

    static int GoldenThings() {
        // Counts the renderers that wear the golden soil material at the moment, by comparing the
        // material of each.
        return std::ranges::count(All<MeshRenderer>(), GoldenBooster::Instance->goldenSoilMaterial,
                                  &MeshRenderer::material);
    }
};

TEST_P(BonusOfferTest, EachTakesEffectAndEnds) {
    // The longer interval lets each effect of at most 30 s end before the next button comes, so
    // the checks do not overlap.
    StartAlone(Quick({{"bonus_timed_frequency", 40}}));
    const GameManagerNew& economy = Economy();
    Take("super");
    EXPECT_TRUE(economy.IsSuperActive);
    player.Wait(30);
    EXPECT_FALSE(economy.IsSuperActive);

    Take("speed");
    EXPECT_EQ(State().boostFactor, 2);
    player.Wait(30);
    EXPECT_EQ(State().boostFactor, 1);

    // The oil material itself is recoloured, so this reference sees the change. The soil is
    // counted by renderers instead, against those that were golden before the bonus.
    const Material& oil = *GoldenBooster::Instance->originalOilMaterial;
    const int alwaysGolden = GoldenThings();
    Take("golden");
    EXPECT_EQ(economy.goldenEarningFactor, 4);
    EXPECT_EQ(oil.color, Palette::kGolden);
    EXPECT_GT(GoldenThings(), alwaysGolden);
    player.Wait(30);
    EXPECT_EQ(economy.goldenEarningFactor, 1);
    EXPECT_EQ(oil.color, Palette::kOil);
    EXPECT_EQ(GoldenThings(), alwaysGolden);
}

INSTANTIATE_TEST_SUITE_P(Offers, BonusOfferTest, OffersFixture::Both(), OffersFixture::NameOf);

} // namespace
} // namespace tarnvale
