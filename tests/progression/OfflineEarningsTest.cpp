/*
 * Checks the money offered for time away, from the moment the game goes into the background until
 * the offer is paid. Start builds the screen and the opening of a session, Leave moves the clock
 * while the game is away, and StayAway also returns and plays the frame in which an offer can
 * appear. Amounts are measured in upgrade prices of 500 each. An absence that has not been paid
 * must survive other panels, short trips and relaunches.
 */
#include "core/tuning/Preferences.h"
#include "progression/offline/OfflineBonusManager.h"
#include "progression/offline/SessionOpening.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;

class OfflineEarningsTest : public MainScreenFixture {
protected:
    static OfflineBonusManager& Offline() { return *Gui().offlineBonusManager; }

    /// In upgrade prices, of which five minutes away earn one. 0 if no offer is shown.
    static double Offer() {
        const bool isShown = Offline().offlinePanel->Owner().IsOn();
        return isShown ? Offline().offlineMoney.Purge() / Game().GetUpgradesAverage().Purge() : 0;
    }

    void Start(int launch = 2) {
        // Set before the build, because the first launch earns nothing. The default of 2 stands
        // for a returning player.
        Preferences::Instance().session_count = launch;
        Build();
        Gui().offlineBonusManager = Part().Add<OfflineBonusManager>({.offlinePanel = Panel("offline"),
                                                                     .offlineRewardText = Label(),
                                                                     .offlineX3RewardText = Label(),
                                                                     .offlineX5RewardText = Label(),
                                                                     .directX5RewardText = Label()});
        Part().Add<SessionOpening>();
        RunFor(0.1f);
    }

    void Leave(Ticks absence) {
        SetAway(true);
        platform.clock.Advance(absence);
    }

    void StayAway(Ticks absence) {
        Leave(absence);
        SetAway(false);
        Step();
    }
};

TEST_F(OfflineEarningsTest, TheOfferGrowsWithTheAbsenceUpToAnHour) {
    Start();
    // 29 seconds are too short, and a clock set back by 2 hours gives nothing. Ten minutes earn 10
    // / 5 = 2 prices, while 3 hours count as one, which is 60 / 5 = 12.
    const std::pair<Ticks, double> cases[]{{29s, 0}, {10min, 2}, {-2h, 0}, {3h, 12}};
    for (const auto& [absence, prices] : cases) {
        StayAway(absence);
        EXPECT_NEAR(Offer(), prices, 1e-6);
        Offline().OnOfflineBackButtonClick();
    }
    // Leaves time for the money to reach the balance. The two offers come to 2 + 12 = 14 prices,
    // and closing without an offer adds nothing.
    RunFor(2.5f);
    EXPECT_NEAR(Balance(), 14 * 500, 1e-3);
}

TEST_F(OfflineEarningsTest, TheFirstLaunchEarnsNothing) {
    Start(1);
    StayAway(1h);
    EXPECT_EQ(Offer(), 0);
    Relaunch();
    // Now an ordinary launch, yet the hour spent away during the first one must not be made up
    // for.
    Start();
    EXPECT_EQ(Offer(), 0);
}

TEST_F(OfflineEarningsTest, AnOfferWaitsOutAnOpenPanelAndAShorterAbsence) {
    Start();
    Gui().SettingsButtonClick();
    StayAway(10min);
    // This short trip must not replace the ten minutes still waiting behind the settings panel.
    StayAway(5s);
    EXPECT_EQ(Offer(), 0);

    Gui().settingPanel->ClosePanel();
    Step();
    EXPECT_NEAR(Offer(), 2, 1e-6);
}

TEST_F(OfflineEarningsTest, AnAbsenceOutlastsQuitsUntilItIsPaidAndIsPaidOnce) {
    // Each launch adds its first frame to the absence.
    Start();
    Leave(10min);
    Relaunch();
    Start();
    EXPECT_NEAR(Offer(), 2, 1e-3) << "closed from the background";

    Relaunch();
    // The first offer was never taken, so its 10 minutes and these 5 make 15, or 3 prices.
    platform.clock.Advance(5min);
    Start();
    EXPECT_NEAR(Offer(), 3, 1e-3) << "closed with the offer open";

    Offline().GetX5RewardWithRv();
    // No frame runs between the claim and the relaunch, so the payment has to be in the store
    // already. The balance below is read after the new start.
    Relaunch();
    Start();
    EXPECT_EQ(Offer(), 0);
    EXPECT_NEAR(Balance(), 5 * 3 * 500, 1);
}

} // namespace
} // namespace tarnvale
