#include "core/tuning/Preferences.h"
#include "engine/core/LowMemory.h"
#include "engine/graphics/Quality.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "platform/ads/StandInAds.h"
#include "play/GameFixture.h"
#include "scenes/AllScenes.h"
#include "scenes/ui/Buttons.h"
#include "support/LoopbackHttpServer.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tarnvale {
namespace {

/// One of the values in which the fail-over set differs from the built-in defaults.
constexpr int kFailOverChestTimer = 7200;

using ServicesTest = GameFixture;

TEST_F(ServicesTest, AGoodTuningDocumentChangesPlayAndIsFetchedOnce) {
    auto document = nlohmann::json::parse(std::ifstream(TUNING_EXAMPLE));
    document["defaultValues"]["abTestUsers"] = 100;
    // The group's divider of 6 shows up as the bar's length. Reading 2 / 6 again after the
    // relaunch, with one request counted, means the values were kept from the first launch.
    document["abTests"] = {{"A", {{"id", "short-bar"}, {"panelSize", 1}, {"bar_mod_divider", 6}}}};
    const LoopbackHttpServer server({{"/tuning.json", {.body = document.dump()}}});
    player.options.config.tuningUrl = server.Url("/tuning.json");

    Start(Preset::Played);
    player.Wait(1);
    EXPECT_EQ(TextOf("unlockBar"), "2 / 6");
    Relaunch();
    player.Wait(1);
    EXPECT_EQ(TextOf("unlockBar"), "2 / 6");
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(ServicesTest, EveryFailedDownloadGivesTheFailOverValues) {
    // Well-formed JSON padded with 2 << 20 = 2,097,152 spaces, so it is the size and not the
    // syntax that has to be refused.
    const std::string oversized = R"({"defaultValues":{},"abTests":{})" + std::string(2 << 20, ' ') + "}";
    const LoopbackHttpServer server({{"/garbage", {.body = "<html>"}}, {"/oversized", {.body = oversized}}});
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens.
    const std::string refused = LoopbackHttpServer({}).Url("/");

    for (const std::string& url :
         {server.Url("/missing"), refused, server.Url("/garbage"), server.Url("/oversized")}) {
        player.options.config.tuningUrl = url;
        player.Launch();
        player.Wait(2);
        EXPECT_EQ(Preferences::Instance().free_chest_timer, kFailOverChestTimer) << url;
        EXPECT_FALSE(player.Store().HasKey("AbTestIsSet")) << url;
        EXPECT_EQ(State().errors, 0) << url;
        player.Kill();
    }
}

class ConsentDialogTest : public GameFixture, public testing::WithParamInterface<Config::Consent> {
protected:
    ConsentDialogTest() { player.options.config.consent = GetParam(); }

    /// From the bottom of the terms to the top of the first control that is shown below them.
    static float SpaceUnderTheTerms() {
        // Searches the current scene and the objects that outlive scene changes, since the label
        // may be under either. The result stays empty when no active object carries the label.
        const auto bounds = [](std::string_view label) {
            std::optional<Rect> found;
            for (Object* root : {&Scenes::Current().Root(), &Scenes::Current().Survivors()})
                root->Visit([&](Object& object) {
                    if (object.IsActive() && object.label == label)
                        found = object.Get<UiRect>()->WorldBounds();
                });
            return found;
        };
        // Starting below every possible height lets controls that are not shown drop out. With the
        // terms ending at y = 500 and shown controls topping out at 460 and 300, the answer is 40.
        float highest = -std::numeric_limits<float>::infinity();
        for (const char* control : {"consent.privacy", "consent.confirm", "consent.agree"})
            if (const auto place = bounds(control))
                highest = std::max(highest, place->max.y);
        return bounds("consent.terms").value().min.y - highest;
    }

    void Accept() {
        const bool hasSliders = GetParam() != Config::Consent::Panels;
        // The variant without sliders refuses first and comes back, so that path is walked too.
        // Both lists hold three names because the two arms must have one array type.
        for (const char* control : hasSliders
                                       ? std::array{"consent.confirm", "consent.agree", "consent.ok"}
                                       : std::array{"consent.refuse", "consent.back", "consent.agree"}) {
            EXPECT_EQ(State().scene, kFirstScene);
            Tap(control);
        }
    }
};

TEST_P(ConsentDialogTest, AListedRegionWaitsInSilenceAndIsAskedOnlyOnce) {
    player.device.region = "DE";
    player.Launch();
    player.Wait(20);
    EXPECT_FALSE(IsReady("consent.ok"));
    // Nothing may be recorded, and neither ad network started or told of a consent, before the
    // player has answered, even after twenty seconds.
    EXPECT_EQ(folder.Read("events.jsonl"), "");
    const StandInAds& ads = player.App().Desktop().Ads();
    for (const StandInNetwork::Requests* asked : {&ads.primary.requests, &ads.second.requests}) {
        EXPECT_EQ(asked->initializations, 0);
        EXPECT_TRUE(asked->consent.empty());
    }

    Accept();
    player.WaitForGame();
    Relaunch();
    // One launch event for each launch: the first was held back until Accept, and the second got
    // through without it.
    EXPECT_EQ(Journalled("app_launch"), 2);
    EXPECT_EQ(player.Store().GetInt("session_count"), 2);
}

TEST_P(ConsentDialogTest, ThePrivacyLinkIsShownOnlyWithAnAddressToOpen) {
    const bool hasSliders = GetParam() != Config::Consent::Panels;
    player.device.region = "DE";
    std::map<std::string, float> spaceUnderTheTerms;
    for (const std::string address : {"", "https://privacy.example/"}) {
        player.options.config.privacyUrl = address;
        player.Launch();
        ASSERT_TRUE(player.WaitFor([] { return Labels::Controls().contains("consent.agree"); }, 5))
            << address;
        EXPECT_EQ(IsReady("consent.privacy"), !address.empty()) << address;
        if (hasSliders) {
            EXPECT_EQ(TextOf("consent.confirm.text"),
                      address.empty() ? "I am 16 or older."
                                      : "I am 16 or older and have read the privacy policy.");
        }
        // Measured while the dialog is still untouched. If the absent link left a hole, the empty
        // address would give the larger space; the last check allows less than half a touch target
        // of difference.
        spaceUnderTheTerms[address] = SpaceUnderTheTerms();
        if (!address.empty())
            Tap("consent.privacy");
        player.Kill();
    }
    EXPECT_EQ(player.device.openedLinks, std::vector<std::string>{"https://privacy.example/"});
    // What comes after the terms takes the link's place.
    EXPECT_LT(spaceUnderTheTerms[""], spaceUnderTheTerms["https://privacy.example/"] + Ui::kLeastTouch / 2);
}

TEST_P(ConsentDialogTest, OtherRegionsSeeNoDialog) {
    player.Launch();
    EXPECT_FALSE(player.WaitFor([] { return Labels::Controls().contains("consent.agree"); }, 2));
    player.WaitForGame();
    EXPECT_EQ(player.Store().GetInt("session_count"), 1);
}

TEST_P(ConsentDialogTest, OtherRegionsSeeTheTitleFromTheFirstFrameToTheGame) {
    player.Launch();
    player.Frame();
    int bareFrames = 0;
    ASSERT_TRUE(player.WaitFor(
        [&] {
            // The predicate counts as it waits: a frame with nothing on the canvas adds one.
            bareFrames += Canvas::OnScreen().empty();
            return Scenes::Current().ActiveName() == kGameScene;
        },
        10));
    EXPECT_EQ(bareFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, ConsentDialogTest,
                         testing::Values(Config::Consent::Bundle, Config::Consent::Sliders,
                                         Config::Consent::Panels));

TEST_F(ServicesTest, LosingTheNetworkStopsTheMachinesOfAGameThatDependsOnIt) {
    Start(Preset::Played, Tuned({{"internet_dependent", 1}, {"IsPsUnlockedstation.first", 0}}));
    EXPECT_GT(EarnedIn(5), 0);

    player.network.SetOnline(false);
    player.Wait(8);
    EXPECT_NE(TextOf("noInternet"), "");
    // Zero means something because the same site earned before the loss; the eight seconds of
    // waiting give the game time to notice.
    EXPECT_EQ(EarnedIn(10), 0);

    player.network.SetOnline(true);
    EXPECT_GT(EarnedIn(12), 0);
    EXPECT_EQ(TextOf("noInternet"), "");
}

TEST_F(ServicesTest, TheSecondLaunchLeavesSevenReminders) {
    Start();
    player.Quit();
    EXPECT_EQ(folder.Read("reminders.json").find("fireTime"), std::string::npos);
    Start();
    player.Quit();
    EXPECT_EQ(nlohmann::json::parse(folder.Read("reminders.json")).size(), 7u);
}

TEST_F(ServicesTest, PlayStartsThirdFromTheTopAndStepsDownWhenMemoryOrFramesAreShort) {
    Start(Preset::Played);
    EXPECT_EQ(Quality::Current().Level(), 3);
    onLowMemory.Raise();
    EXPECT_EQ(Quality::Current().Level(), 2);
    // Frames of 0.1 seconds are ten a second, and nine seconds of them cost one level, not more.
    player.frameSeconds = 0.1f;
    player.Wait(9);
    EXPECT_EQ(Quality::Current().Level(), 1);
}

TEST_F(ServicesTest, OnlyADebugBuildHasTheCheatPanel) {
    Start(Preset::Played);
    EXPECT_FALSE(IsReady("open.cheat"));

    player.options.config.debug = true;
    Relaunch();
    for (const char* control :
         {"open.cheat", "cheat.money", "cheat.money", "cheat.gems", "cheat.hide", "cheat.close"})
        Tap(control);
    player.Wait(3);
    EXPECT_NEAR(State().money, 1'800'000, 10'000);
    EXPECT_EQ(TextOf("money"), "1.8M");
    EXPECT_EQ(State().gems, 9999);
    EXPECT_FALSE(IsReady("upgrade.profit"));

    // Closing the panel did not bring the hidden buttons back; cheat.show has to.
    for (const char* control : {"open.cheat", "cheat.show", "cheat.close"})
        Tap(control);
    EXPECT_TRUE(IsReady("upgrade.profit"));
}

} // namespace
} // namespace tarnvale
