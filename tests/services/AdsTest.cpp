/*
 * Plays rewarded videos on two simulated networks and checks which one shows, when a reward is
 * granted and which analytics events go out. Launch registers a services scene holding the second
 * network and one reward button, then adds the AdsManager, which leads to that scene being loaded.
 * A test steers a network through its behaviour field and mostly goes through Watch, which
 * presses, waits, closes and leaves time for the next load. Because videos are loaded ahead, a
 * changed behaviour affects the video after the one already waiting.
 */
#include "core/tuning/Preferences.h"
#include "services/EventLines.h"
#include "services/ServicesScene.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GoogleAdManager.h"
#include "services/ads/RvListManager.h"
#include "services/analytics/AnalyticEvents.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

/// The coordinator, the second network and one button whose reward needs no game around it.
class AdsTest : public EngineFixture {
protected:
    /// Runs until both networks have had time to load.
    void Launch() {
        Preferences::Instance().is_show_internet_popup = 0;
        // Registered before the AdsManager exists, so the scene is known by the time it is asked
        // for. The button member is empty until this builder has run.
        Scenes::Current().Register(ServicesScene::kName, [this](Object& root) {
            root.AddChild("analytics").Add<AnalyticEvents>();
            root.AddChild("second").Add<GoogleAdManager>({});
            button = AddButton(root, RewardType::prestige_reward);
            root.AddChild("list").Add<RvListManager>({.myRewardedList = {button}});
        });
        Root().AddChild("ads").Add<AdsManager>();
        RunFor(5);
        // Drops the events of the start, so the tests count from here.
        platform.analytics.events.clear();
    }

    static RewardButton& AddButton(Object& parent, RewardType type) {
        Object& object = parent.AddChild("button");
        return object.Add<RewardButton>({.myRewardType = type, .myButton = object.Add<Button>()});
    }

    /// Presses the button, closes whatever shows after so many seconds, and lets the networks load again.
    void Watch(float seconds = AdScreen::kVideoSeconds + 0.1f) {
        button->WatchRewardedVideo();
        RunFor(seconds);
        // Sound must be paused exactly while an ad is on screen. If the show failed, both sides
        // are false and the check still holds.
        EXPECT_EQ(platform.audio.paused, platform.ads.screen.IsShowing());
        platform.ads.screen.Close();
        RunFor(5);
        EXPECT_FALSE(platform.audio.paused);
    }

    // Looks at one service, so an event that goes to several is counted once.
    long Count(const std::string& event) const {
        return std::ranges::count(platform.analytics.Names(AnalyticsService::Logger), event);
    }
    // Grants are read from the reward event, since no game is there to receive anything. The count
    // runs from the last time the events were cleared or taken.
    long Grants() const { return Count("ad_rewarded_shown"); }
    /// On the primary network and on the second.
    std::pair<int, int> Shows() const { return {primary.requests.shows, second.requests.shows}; }

    StandInPrimaryNetwork& primary = platform.ads.primary;
    StandInSecondNetwork& second = platform.ads.second;
    Ref<RewardButton> button;
};

TEST_F(AdsTest, AVideoGrantsOnceIfWatchedToItsEndAndNotOtherwiseOnEitherNetwork) {
    for (const bool isPrimary : {true, false}) {
        SCOPED_TRACE(isPrimary ? "primary" : "second");
        // The cast gives both branches the common base type, as the two networks are different
        // classes.
        StandInNetwork& network = isPrimary ? static_cast<StandInNetwork&>(primary) : second;
        primary.behaviour = isPrimary ? AdBehaviour::Fill : AdBehaviour::Empty;
        // The primary network is Empty by now but still holds a video loaded earlier. Until that
        // one is shown, the second network would not get its turn.
        if (!isPrimary)
            Watch(); // Uses up the primary network's last video.
        else
            Launch();
        // Removes the grant of the used-up video, so both rounds count from zero.
        platform.analytics.events.clear();

        Watch(2);
        EXPECT_EQ(Grants(), 0);
        network.behaviour = AdBehaviour::Fail;
        Watch();
        EXPECT_EQ(Grants(), 0);
        network.behaviour = AdBehaviour::Fill;
        Watch();
        EXPECT_EQ(Grants(), 1);
    }
    // The primary network has its three tries plus the used-up video, the second its three; a
    // failed show counts as a show too. The stored count is 3 because the used-up video was
    // watched to its end and granted as well.
    EXPECT_EQ(Shows(), std::pair(4, 3));
    EXPECT_EQ(platform.store.GetInt("rewarded_count"), 3);
}

TEST_F(AdsTest, TheNetworkThatPaysMoreShowsWhileItHasAVideo) {
    primary.behaviour = AdBehaviour::Empty;
    second.revenue = 2 * primary.revenue;
    Launch();
    // Set after a launch without a primary video, so the press falls to the second network while
    // the primary can load for the next round.
    primary.behaviour = AdBehaviour::Fill;
    Watch();
    EXPECT_EQ(Shows(), std::pair(0, 1)) << "the fallback, by which the second network's pay becomes known";

    // The second network has already loaded its next video, so this takes effect one round later:
    // it shows once more and then has none.
    second.behaviour = AdBehaviour::Empty;
    Watch();
    EXPECT_EQ(Shows(), std::pair(0, 2)) << "both had a video";
    Watch();
    EXPECT_EQ(Shows(), std::pair(1, 2)) << "the second had none";
    EXPECT_EQ(Grants(), 3);
}

TEST_F(AdsTest, ASlowPrimaryLoadMakesTheSecondNetworkTryEveryTenSeconds) {
    primary.behaviour = AdBehaviour::Slow;
    second.behaviour = AdBehaviour::Empty;
    Launch();
    // The checks come 5 + 6 = 11, 13 and 25 seconds after the start and find one, two and three
    // loads, which fits tries ten seconds apart. The slow primary load must not be started again
    // meanwhile.
    RunFor(6);
    EXPECT_EQ(second.requests.loads, 1);
    RunFor(2);
    EXPECT_EQ(second.requests.loads, 2);
    EXPECT_FALSE(button->myButton->IsInteractable());

    second.behaviour = AdBehaviour::Fill;
    RunFor(12);
    EXPECT_EQ(second.requests.loads, 3);
    EXPECT_EQ(primary.requests.loads, 1);
    EXPECT_TRUE(button->myButton->IsInteractable());
}

TEST_F(AdsTest, ARewardThatComesAfterTheCloseGoesAtOnceToTheButtonThatAsked) {
    primary.behaviour = AdBehaviour::Empty;
    second.rewardAfterClose = true;
    Launch();
    button->WatchRewardedVideo();
    RunFor(6);
    platform.ads.screen.Close();
    // A single frame after the close, the reward is still on its way.
    Step();
    ASSERT_EQ(Grants(), 0);
    // Another button with another reward type asks in the gap. The late reward must still go to
    // the first, which the placement in the event line proves.
    AddButton(Root(), RewardType::golden_chest).WatchRewardedVideo();
    RunFor(0.2f);
    EXPECT_EQ(Grants(), 1);
    EXPECT_EQ(std::ranges::count(TakeEventLines(platform.analytics),
                                 "second video_ads_watch placement=prestige_reward"),
              1);

    RunFor(5);
    Watch(1);
    // Taking the event lines above also removed the earlier grant from the count, and this video
    // is closed too early to earn its own.
    EXPECT_EQ(Grants(), 0) << "nothing is left over for a later video";
}

TEST_F(AdsTest, EachNetworkReportsItsImpression) {
    platform.config.primaryRewardedUnit = "one";
    platform.config.secondRewardedUnit = "two";
    primary.revenue = 0.5;
    second.revenue = 0.25;
    Launch();
    // Changed after the primary network has loaded, so the first Watch shows its video and the
    // second Watch has to use the other network.
    primary.behaviour = AdBehaviour::Empty;

    // One second is enough for the impression but not for the reward, so no grant events mix into
    // the lists.
    Watch(1);
    const std::string ad =
        " ad_platform=AppLovin ad_source=House ad_unit_name=one ad_format=REWARDED value=0.5 "
        "currency=USD";
    EXPECT_EQ(TakeEventLines(platform.analytics),
              (Lines{"second video_ads_started placement=prestige_reward", "logger ad_impression_max" + ad,
                     "logger ad_impression" + ad,
                     "logger purchase_hybrid item_id=one item_name=REWARDED currency=USD price=0.5 value=0.5 "
                     "success=true",
                     "social ad_impression",
                     "social fb_mobile_purchase fb_num_items=1 fb_content_type=REWARDED fb_content_id=one "
                     "fb_currency=USD fb_success=true",
                     "logger max_high_rv"}));
    Watch(1);
    EXPECT_EQ(TakeEventLines(platform.analytics),
              (Lines{"logger ad_impression_admob value=0.25 currency=USD",
                     "logger ad_impression value=0.25 currency=USD",
                     "logger purchase_hybrid item_id=two currency=USD price=0.25 value=0.25 success=true",
                     "logger admob_low_rv"}));
    EXPECT_EQ(platform.store.GetFloat("RvAdmobRevenue"), 0.25f);
}

TEST_F(AdsTest, TheWindowEventsGoOutOnceTheirHoursHavePassed) {
    Launch();
    // The next reward is then the tenth.
    Preferences::Instance().SetRewarded_count(9);
    // What the rewards from the tenth on have sent, after so many more hours.
    const std::tuple<int, long, long> rewards[] = {{47, 0, 0}, {1, 1, 0},  {0, 1, 0}, {0, 1, 0},
                                                   {0, 1, 0},  {23, 1, 0}, {1, 1, 1}, {0, 1, 1}};
    // The hours add up and the counts are running totals. The tenth reward comes at 47 hours and
    // sends nothing; the eleventh at 48 sends the first event. The fifteenth comes at 48 + 23 = 71
    // hours, too early for the second event, which the sixteenth sends at 72. Later rewards must
    // not repeat either.
    for (const auto& [hours, sent48, sent72] : rewards) {
        platform.clock.Advance(std::chrono::hours(hours));
        Watch();
        EXPECT_EQ(Count("tenth_rv_first_48h"), sent48);
        EXPECT_EQ(Count("fifteen_rv_first_72h"), sent72);
    }
    EXPECT_EQ(Count("tenth_rewarded"), 1);
}

TEST_F(AdsTest, AFirstLaunchDateThatCannotBeReadOpensBothWindowsAtOnce) {
    Launch();
    // Replaced after Launch, so the start cannot put a readable date back.
    Preferences::Instance().launch_date = "not a date";
    // The next rewards are the tenth and the fifteenth, the first ones at which these events may
    // go. The clock is not moved, so the unreadable date alone opens the windows.
    for (const int before : {9, 14}) {
        Preferences::Instance().SetRewarded_count(before);
        Watch();
    }
    EXPECT_EQ(Count("tenth_rv_first_48h"), 1);
    EXPECT_EQ(Count("fifteen_rv_first_72h"), 1);
}

} // namespace
} // namespace tarnvale
