/*
 * Drives two pretend ad networks that share one screen, and compares the order of their reports
 * with a string of words. Handlers append a word to heard, and Wait pumps the ads and hands back
 * what was appended in that time. The primary network works by unit name with one set of handlers,
 * while the second hands over an ad object with handlers of its own.
 */
#include "platform/ads/StandInAds.h"

#include <gtest/gtest.h>

#include <utility>

namespace tarnvale {
namespace {

class StandInAdsTest : public testing::Test {
protected:
    StandInAdsTest() {
        ads.primary.SetRewardedHandlers({.loaded = Note("loaded"),
                                         .loadFailed = Note("empty"),
                                         .displayFailed = Note("failed"),
                                         .displayed = Note("opened"),
                                         .hidden = Note("closed"),
                                         .receivedReward = Note("reward"),
                                         .revenuePaid = Note("paid")});
    }

    /// A handler of any signature that notes a word.
    struct Noter {
        std::string& heard;
        std::string word;
        void operator()(const auto&...) const { heard += (heard.empty() ? "" : " ") + word; }
    };
    Noter Note(const char* word) { return {heard, word}; }

    /// What was reported in that time.
    std::string Wait(float seconds) {
        // Reports have to arrive inside Pump, so nothing may have been noted since the last Wait.
        EXPECT_EQ(heard, "") << "reported outside a pump";
        // An eighth of a second is exact in binary, so no rounding adds or loses a frame: 5
        // seconds are 40 pumps and 4.875 are 39.
        for (; seconds > 0; seconds -= 0.125f)
            ads.Pump(0.125f);
        return std::exchange(heard, "");
    }

    void LoadSecond() {
        ads.second.LoadRewarded("unit", [this](std::unique_ptr<RewardedAd> ad, const std::string&) {
            Note(ad ? "loaded" : "empty")();
            secondAd = std::move(ad);
            if (secondAd)
                secondAd->SetHandlers({.paid = Note("paid"),
                                       .opened = Note("opened"),
                                       .closed = Note("closed"),
                                       .failed = Note("failed")});
        });
    }

    StandInAds ads;
    std::unique_ptr<RewardedAd> secondAd;
    std::string heard;
};

/// The parameter is true for the primary network.
class EitherNetworkTest : public StandInAdsTest, public testing::WithParamInterface<bool> {
protected:
    void Behave(AdBehaviour behaviour) {
        (GetParam() ? ads.primary.behaviour : ads.second.behaviour) = behaviour;
    }
    void Load() { GetParam() ? ads.primary.LoadRewarded("unit") : LoadSecond(); }
    void Show() { GetParam() ? ads.primary.ShowRewarded("unit") : secondAd->Show(Note("reward")); }
    bool IsReady() {
        return GetParam() ? ads.primary.IsRewardedReady("unit") : secondAd && secondAd->CanShow();
    }
};
INSTANTIATE_TEST_SUITE_P(StandInAds, EitherNetworkTest, testing::Bool());

TEST_P(EitherNetworkTest, OnlyAVideoWatchedToItsEndEarnsAndOnlyOnce) {
    // The reward needs all 40 pumps. After 39 the same close earns nothing.
    for (const auto& [watched, outcome] : {std::pair{5.0f, "reward closed"}, {4.875f, "closed"}}) {
        Load();
        EXPECT_EQ(Wait(1), "loaded");
        EXPECT_TRUE(IsReady());
        Show();
        EXPECT_FALSE(IsReady());
        EXPECT_EQ(Wait(watched), "opened paid");
        EXPECT_TRUE(ads.screen.IsShowing());
        ads.screen.Close();
        // A second close must not bring a second reward or closed report.
        ads.screen.Close();
        EXPECT_FALSE(ads.screen.IsShowing());
        EXPECT_EQ(Wait(10), outcome);
        // A shown ad is used up, so showing it again fails until the next load.
        Show();
        EXPECT_EQ(Wait(1), "failed");
    }
}

TEST_P(EitherNetworkTest, CanBeEmptySlowOrFailAtShowing) {
    Behave(AdBehaviour::Empty);
    Load();
    EXPECT_EQ(Wait(1), "empty");
    EXPECT_FALSE(IsReady());

    Behave(AdBehaviour::Slow);
    Load();
    EXPECT_EQ(Wait(25), "");
    // Changed while the slow load is still under way. The load comes through all the same, within
    // the 26th second, and the failure waits for Show.
    Behave(AdBehaviour::Fail);
    EXPECT_EQ(Wait(1), "loaded");
    Show();
    EXPECT_EQ(Wait(1), "failed");
    EXPECT_FALSE(ads.screen.IsShowing());
}

TEST_F(StandInAdsTest, AVideoCannotPushAnotherOffTheScreen) {
    ads.primary.LoadRewarded("unit");
    LoadSecond();
    Wait(1);
    ads.primary.ShowRewarded("unit");
    // The screen is taken, so this one fails while the first plays on and still pays its reward.
    secondAd->Show(Note("wrong"));
    EXPECT_EQ(Wait(5), "opened paid failed");
    ads.screen.Close();
    EXPECT_EQ(Wait(1), "reward closed");
}

TEST_F(StandInAdsTest, ALateRewardComesFramesAfterTheCloseUnlessTheAdIsDestroyed) {
    ads.second.rewardAfterClose = true;
    for (const bool destroyed : {false, true}) {
        LoadSecond();
        Wait(1);
        secondAd->Show(Note("reward"));
        Wait(5);
        ads.screen.Close();
        EXPECT_EQ(Wait(0.25f), "closed");
        // The reward is still due after two pumps. Destroying the ad before it comes cancels it.
        if (destroyed)
            secondAd.reset();
        EXPECT_EQ(Wait(1), destroyed ? "" : "reward");
    }
}

} // namespace
} // namespace tarnvale
