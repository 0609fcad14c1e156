#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/StandInAds.h"
#include "play/GameFixture.h"
#include "screen/effects/EffectDisable.h"
#include "services/ads/AdsManager.h"

#include <algorithm>

#include <set>

namespace tarnvale {
namespace {

constexpr const char* kFreeGems = "shop.video.free_gems";
constexpr int kGemsForAVideo = 5;

class VideoTest : public GameFixture {
protected:
    StandInAds& Ads() { return player.App().Desktop().Ads(); }

    /// Opens the shop with the networks behaving this way from the launch on.
    void StartInShop(AdBehaviour primary, AdBehaviour second, const Values& stored = {}) {
        // The order matters: the networks belong to the running app, so Launch comes first, and
        // their behaviour is set before WaitForGame lets the game go on. Writing the stored values
        // after the preset lets them override it.
        player.Launch();
        WritePreset(Preset::Played, player.Store());
        for (const auto& [key, value] : stored)
            player.Store().Set(key, value);
        Ads().primary.behaviour = primary;
        Ads().second.behaviour = second;
        player.WaitForGame();
        Tap("open.shop");
        player.Wait(1);
    }

    /// Returns once a reward would have been counted up and the next video has loaded.
    void Watch(std::string_view button, double seconds = kWholeVideo) {
        WatchVideo(button, seconds);
        player.Wait(5);
    }

    int Grants() const { return Journalled("ad_rewarded_shown"); }
    /// On the primary network and on the second.
    std::pair<int, int> Shows() { return {Ads().primary.requests.shows, Ads().second.requests.shows}; }
};

enum class Source { Primary, Second, SecondWithLateReward };

class VideoSourceTest : public VideoTest, public testing::WithParamInterface<Source> {};

TEST_P(VideoSourceTest, OnlyAVideoThatIsWatchedToItsEndGrantsAndOnlyOnce) {
    const bool isPrimary = GetParam() == Source::Primary;
    // With an empty primary the second network has to serve. Where the primary is tested both can
    // fill, and the count of its own shows below proves that it was the one used.
    StartInShop(isPrimary ? AdBehaviour::Fill : AdBehaviour::Empty, AdBehaviour::Fill);
    Ads().second.rewardAfterClose = GetParam() == Source::SecondWithLateReward;
    // The cast gives both arms the common base type, so the reference binds to the chosen network
    // itself and later changes reach it.
    StandInNetwork& network = isPrimary ? static_cast<StandInNetwork&>(Ads().primary) : Ads().second;

    Watch(kFreeGems, 2);
    EXPECT_EQ(State().gems, 0) << "closed early";

    // From here a video fails when it is to be shown, so no close button appears and nothing is
    // paid.
    network.behaviour = AdBehaviour::Fail;
    Tap(kFreeGems, 10);
    player.Wait(kWholeVideo);
    EXPECT_FALSE(IsReady("video.close"));
    EXPECT_EQ(State().gems, 0) << "failed to show";

    network.behaviour = AdBehaviour::Fill;
    Watch(kFreeGems);
    EXPECT_EQ(State().gems, kGemsForAVideo);

    Watch(kFreeGems, 2);
    EXPECT_EQ(State().gems, kGemsForAVideo) << "closed early after a whole one";
    // Closed early, failed, watched whole, closed early: four shows, of which one pays.
    EXPECT_EQ(network.requests.shows, 4);
    EXPECT_EQ(Grants(), 1);
    EXPECT_EQ(Journalled("first_rewarded"), 1);
}

INSTANTIATE_TEST_SUITE_P(Networks, VideoSourceTest,
                         testing::Values(Source::Primary, Source::Second, Source::SecondWithLateReward));

TEST_F(VideoTest, ASlowPrimaryHasTheSecondLoadAndTheNetworkThatPaysMoreShowsWhileItHasAVideo) {
    StartInShop(AdBehaviour::Slow, AdBehaviour::Empty);
    player.Wait(10);
    EXPECT_EQ(Labels::StatusOf(kFreeGems), Labels::Status::Disabled);
    const int loads = Ads().second.requests.loads;
    EXPECT_EQ(loads, 2) << "once started, and again when the primary load had taken ten seconds";

    Ads().second.behaviour = AdBehaviour::Fill;
    Ads().second.revenue = 2 * Ads().primary.revenue;
    player.Wait(10);
    EXPECT_EQ(Ads().second.requests.loads, loads + 1);
    Watch(kFreeGems);
    EXPECT_EQ(Shows(), std::pair(0, 1)) << "the primary network had no video yet";

    player.Wait(StandInNetwork::kSlowLoadSeconds);
    // The second network keeps the video it has loaded but gets no more, so it serves one more
    // round and then leaves the next to the primary.
    Ads().second.behaviour = AdBehaviour::Empty;
    Watch(kFreeGems);
    EXPECT_EQ(Shows(), std::pair(0, 2)) << "both had a video, and the second pays more";
    Watch(kFreeGems);
    EXPECT_EQ(Shows(), std::pair(1, 2)) << "the second had none left";
    EXPECT_EQ(State().gems, 3 * kGemsForAVideo);
    EXPECT_EQ(Grants(), 3);
}

TEST_F(VideoTest, EveryPlacementHasAButtonThatFollowsTheNetworks) {
    Start(Preset::Played);
    player.Wait(1);
    std::set<RewardType> ready;
    for (const Ref<RewardButton>& button : AdsManager::instance->allRewardButtons)
        if (button->rvLoaded)
            ready.insert(button->myRewardType);
    // Counts up to golden_chest, so the check covers every placement as long as that stays the
    // last enumerator.
    for (int type = 0; type <= static_cast<int>(RewardType::golden_chest); ++type)
        EXPECT_TRUE(ready.contains(RewardType{type})) << NameOf(RewardType{type});
}

TEST_F(VideoTest, WithNoVideoAButtonIsGreyUntilOneHasLoaded) {
    StartInShop(AdBehaviour::Empty, AdBehaviour::Empty);
    EXPECT_EQ(Labels::StatusOf(kFreeGems), Labels::Status::Disabled);
    const auto looks = All<EffectDisable>();
    const auto look = std::ranges::find_if(
        looks, [](const EffectDisable* each) { return each->button->Owner().label == kFreeGems; });
    ASSERT_NE(look, looks.end());
    // The reference is held across later frames, which works while the shop and its button stay in
    // place.
    const EffectDisable& button = **look;
    // The largest scale over a while, which is above 1 only while it pulses.
    const auto swell = [&] {
        // Sixty frames are sampled because a single one could catch the pulse at its smallest.
        float largest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            player.Frame();
            largest = std::max(largest, button.button->Owner().LocalScale().x);
        }
        return largest;
    };
    EXPECT_TRUE(button.adsLogo->Owner().IsActive());
    EXPECT_EQ(button.texts.at(0)->color, button.disableColor);
    EXPECT_FLOAT_EQ(swell(), 1);

    Ads().primary.behaviour = AdBehaviour::Fill;
    player.Wait(5);
    EXPECT_FALSE(button.adsLogo->Owner().IsActive());
    EXPECT_EQ(button.texts.at(0)->color, button.enableColor);
    EXPECT_GT(swell(), 1.01f);
    Watch(kFreeGems);
    EXPECT_EQ(State().gems, kGemsForAVideo);
}

TEST_F(VideoTest, InPopUpModeAButtonWithNoVideoAsksForTheInternetForAWhile) {
    StartInShop(AdBehaviour::Empty, AdBehaviour::Empty, Tuned({{"is_show_internet_popup", 1}}));
    Tap(kFreeGems);
    player.Wait(3);
    // Three seconds after the tap the message is up, and after five it is gone; no video was
    // started or paid for.
    EXPECT_NE(TextOf("connectMessage"), "");
    EXPECT_FALSE(IsReady("video.close"));
    player.Wait(2);
    EXPECT_EQ(TextOf("connectMessage"), "");
    EXPECT_EQ(Grants(), 0);

    Ads().primary.behaviour = AdBehaviour::Fill;
    player.Wait(3);
    Watch(kFreeGems);
    EXPECT_EQ(State().gems, kGemsForAVideo);
}

} // namespace
} // namespace tarnvale
