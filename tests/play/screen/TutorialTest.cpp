/*
 * Plays the tutorial with simulated taps and checks which step it stands at, what it bought and
 * what it leaves on screen. A test launches the game with Start, carries it to a step with
 * PlayTutorial, may disturb it by relaunching, killing or opening a panel, and then reads the
 * outcome. The fixture for the older tutorial inherits these helpers and differs in one setting,
 * which has to be in place before the launch.
 */
#include "playtest/Tutorial.h"
#include "core/state/TutorialStep.h"
#include "engine/graphics/Camera.h"
#include "play/GameFixture.h"
#include "scenes/site/SiteLayout.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale {
namespace {

using namespace TutorialStep;

class TutorialTest : public GameFixture {
protected:
    static bool IsTapHintShown() { return !TextOf("tutorial.tap").empty(); }
    // Reads through Instance, so the game screen has to exist by the time this is called.
    static bool IsStationHintShown() { return GamePlayGuiNew::Instance->stationHintPanel->IsActive(); }

    void TapGround(int times) {
        for (int i = 0; i < times; ++i) {
            player.Tap("ground");
            player.Wait(0.1);
        }
    }

    // The state that a finished tutorial leaves, however often it was interrupted. Machines have a
    // lower bound where stations have an exact count, since tuning can make a site due for more
    // than one machine.
    void ExpectSiteHandedOver() {
        player.Wait(1.5);
        EXPECT_EQ(Current(), kCompleted);
        EXPECT_EQ(State().stations, 1);
        EXPECT_GE(State().machines, 1);
        EXPECT_TRUE(*GameManagerNew::isCameraEnable);
        EXPECT_TRUE(IsReady("open.styles"));
        EXPECT_FALSE(Labels::Texts().contains("tutorial.text"));
    }
};

TEST_F(TutorialTest, ANewPlayerFinishesByTapsAloneAndIsGivenTheDailyReward) {
    Start();
    PlayTutorial(player);
    ExpectSiteHandedOver();
    // The camera has left the station for the view of the whole site.
    const Vec3 start = Site::kCamera.PositionFor(Site::kCamera.startFocus);
    EXPECT_LT(glm::distance(Camera::Main()->Owner().Position(), start), 0.1f);
    EXPECT_EQ(Economy().LevelSum(), 6);
    EXPECT_EQ(Journalled("log_tutorial_index", "second"), 8);
    EXPECT_EQ(Journalled("log_tutorial_completed"), 1);
    player.Until("daily.claim", 10);
}

TEST_F(TutorialTest, ItFinishesWhenTheGameIsQuitAtEveryStep) {
    Start();
    for (int step = kWelcome; step <= kFirstStation; ++step) {
        PlayTutorial(player, step);
        // Once before the step has shown, and once while it does.
        Relaunch(600);
        player.Wait(4);
        Relaunch(600);
        // PlayTutorial stops with this step still open, and two relaunches must not move it.
        // ASSERT ends the test on a mismatch, since the later rounds build on this one.
        ASSERT_EQ(Current(), step);
    }
    PlayTutorial(player);
    ExpectSiteHandedOver();
    // The same sum as in the uninterrupted run above, so no relaunch repeated a purchase or lost
    // one.
    EXPECT_EQ(Economy().LevelSum(), 6);

    Relaunch();
    player.Wait(1.5);
    EXPECT_EQ(State().stations, 1);
    EXPECT_FALSE(GameTutorialLatest::Instance);
}

TEST_F(TutorialTest, ItFinishesWhenTheGameIsKilledAtEveryStep) {
    Start();
    for (int step = kSpeed; step <= kFirstStation; ++step) {
        PlayTutorial(player, step);
        player.Away(1);
        // One more step is played after Away, and then the game is killed without quitting. The
        // next round asks for step + 1, so it has to get there from whichever step the launch
        // resumes.
        PlayTutorial(player, step + 1);
        player.Kill();
        Start();
    }
    PlayTutorial(player);
    ExpectSiteHandedOver();
}

TEST_F(TutorialTest, OnlyTheCardThatTheGuideNamesTakesTaps) {
    Start();
    PlayTutorial(player, kSpeed);
    player.Until("tutorial.speed", 2);
    for (const auto& [control, status] : Labels::Controls())
        EXPECT_EQ(status == Labels::Status::Ready, control == "tutorial.speed") << control;

    player.TapAt({270, 400});
    EXPECT_EQ(Current(), kSpeed);
    player.Wait(2);
    EXPECT_NE(TextOf("tutorial.text").find("FF>S</color></b><b>"), std::string::npos) << "the stressed word";
}

TEST_F(TutorialTest, TheDailyRewardThatFollowsWaitsForTheStylesPanel) {
    Start();
    PlayTutorial(player);
    Tap("open.styles");
    // Longer than the ten seconds within which the first test sees the reward offered, so its
    // absence here is due to the open panel.
    player.Wait(12);
    EXPECT_FALSE(IsReady("daily.claim"));
    Tap("styles.close");
    player.Until("daily.claim", 1);
    EXPECT_EQ(State().popups, Popups{"daily"});
}

TEST_F(TutorialTest, TheFifteenPressesSpeedUpTheSite) {
    Start({{"TutorialCompleteIndex", kPresses}});
    ASSERT_TRUE(player.WaitFor(IsTapHintShown, 2));
    // Fourteen presses raise the boost but leave the step; the fifteenth ends it, which pins the
    // count from both sides.
    TapGround(14);
    EXPECT_EQ(State().boostFactor, 2);
    EXPECT_EQ(Current(), kPresses);
    TapGround(1);
    EXPECT_EQ(Current(), kLevelUp);
    EXPECT_FALSE(IsTapHintShown());
}

TEST_F(TutorialTest, AStepWaitsForAPanelThatThePlayerHasOpened) {
    Start();
    PlayTutorial(player, kCapacity);
    Tap("open.settings");
    player.Wait(10);
    EXPECT_EQ(TextOf("tutorial.title"), "");
    Tap("settings.close");
    player.Until("tutorial.capacity", 1);
}

TEST_F(TutorialTest, TheFirstPurchaseHiresEveryMachineThatIsDueAndALaunchStartsThemAgain) {
    // The smaller divider makes two machines due at the point where the next test, on untouched
    // tuning, gets one.
    Start(Tuned({{"bar_mod_divider", 4}}));
    PlayTutorial(player, kCapacity);
    player.Wait(1);
    EXPECT_EQ(State().machines, 2);
    // The bar has not filled since, yet both were hired.
    Relaunch();
    player.Wait(1.5);
    EXPECT_EQ(State().machines, 2);
    PlayTutorial(player);
    Relaunch();
    player.Wait(1.5);
    EXPECT_EQ(State().machines, 2);
}

TEST_F(TutorialTest, AfterTheFirstHireTheBarCountsOnFromTheUpgradesAlreadyMade) {
    Start();
    PlayTutorial(player, kCapacity);
    player.Wait(1.5);
    EXPECT_EQ(State().machines, 1);
    EXPECT_EQ(TextOf("unlockBar"), "3 / 10");
    PlayTutorial(player, kProfit);
    player.Wait(0.5);
    // One more purchase moves the bar from 3 to 4, so the hire did not set the count back to zero.
    EXPECT_EQ(TextOf("unlockBar"), "4 / 10");
}

TEST_F(TutorialTest, AFullSiteThatHasLostItsStepGetsThroughItAgain) {
    // Text stands where a step number belongs, so the launch cannot resume and the tutorial runs
    // again on a site that already has its machines and stations.
    Start(Preset::Full, {{"TutorialCompleteIndex", "damaged"}});
    PlayTutorial(player);
    player.Wait(1.5);
    EXPECT_EQ(Current(), kCompleted);
    EXPECT_EQ(State().machines, 12);
    EXPECT_EQ(State().stations, 12);
    EXPECT_TRUE(*GameManagerNew::isCameraEnable);
}

TEST_F(TutorialTest, ASaveLeftInTheMiddleOfTheLastStepOpensOnTheFinishedGame) {
    Start(Preset::Played, {{"TutorialCompleteIndex", kCompleting}});
    player.Wait(1.5);
    EXPECT_EQ(Current(), kCompleted);
    EXPECT_FALSE(GameTutorialLatest::Instance);
    EXPECT_TRUE(IsReady("open.styles"));
}

class OlderTutorialTest : public TutorialTest {
protected:
    OlderTutorialTest() { player.options.config.tutorial = Config::Tutorial::Older; }
};

TEST_F(OlderTutorialTest, ItFinishesAcrossRelaunchesAndItsStationStaysOpen) {
    Start(Tuned({{"dailyRewardOrder", ""}}));
    for (int step = 1; step <= 4; ++step) {
        PlayTutorial(player, step);
        Relaunch();
        ASSERT_EQ(Current(), step);
    }
    EXPECT_EQ(State().level, 1);
    EXPECT_EQ(State().machines, 1);
    EXPECT_EQ(Journalled("log_tutorial_completed"), 1);

    Tap("station.first");
    Relaunch();
    player.Wait(2);
    EXPECT_EQ(State().stations, 1);

    GiveMoney(1e6);
    EXPECT_TRUE(player.WaitFor(IsStationHintShown, 30));
}

TEST_F(OlderTutorialTest, ItsEndBringsTheStylesAndGoalsButtonsForGood) {
    Start(Tuned({{"dailyRewardOrder", ""}}));
    PlayTutorial(player);
    for (int launch = 0; launch < 2; ++launch) {
        player.Until("open.styles", 2);
        EXPECT_TRUE(IsReady("open.achievements"));
        Relaunch();
    }
}

TEST_F(OlderTutorialTest, AStepWaitsForTheOfflineEarningsToBeCollected) {
    Start(Tuned({{"dailyRewardOrder", ""}}));
    // The upgrade step, then the level-up step.
    for (const auto& [step, shown] : {std::pair{1, "tutorial.profit"}, {3, "open.level"}}) {
        PlayTutorial(player, step);
        // An hour away gives the offline earnings something to show. Ten seconds later their panel
        // must still be the one popup open, with the step's control held back until they are
        // collected.
        Relaunch(3600);
        player.Until("offline.collect", 2);
        player.Wait(10);
        EXPECT_EQ(State().popups, Popups{"offline"}) << step;
        EXPECT_FALSE(IsReady(shown)) << step;
        Tap("offline.collect");
        player.Until(shown, 2);
    }
}

TEST_F(OlderTutorialTest, ItsStepsPutAwayAnOpenPanelAndItsEndOffersTheStation) {
    Start();
    PlayTutorial(player, 1);
    Tap("open.settings");
    // Settings was opened just before and nothing in the test closes it; the tap succeeds because
    // the step has put the panel away.
    Tap("tutorial.profit");
    PlayTutorial(player, 3);
    Tap("open.shop");
    player.Until("open.level", 6);
    EXPECT_TRUE(State().popups.empty());

    PlayTutorial(player);
    Tap("station.first");
    EXPECT_EQ(State().stations, 1);
}

} // namespace
} // namespace tarnvale
