/*
 * Checks the tour that shows the player the next station once it can be paid for: it takes the
 * camera, puts a hand on the sign and shows a hint, and it ends on a purchase, a drop in the
 * balance or another flight. Each test starts from the same priced session, sets the balance and
 * lets time pass, as the tour needs about a second to show. Its state is read from the camera
 * flag, the unlocker's hand and the hint panel.
 */
#include "play/StationFixture.h"
#include "screen/camera/CameraController.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/RateUsManager.h"

namespace tarnvale {
namespace {

const std::string kNext = "station.land.1";
// Pays for station.land.1, but no longer does so once 20,000 of it is spent.
constexpr double kEnoughForOne = 40'000;

class StationTourTest : public StationFixture {
protected:
    void SetUp() override { StartPriced(); }

    static CameraController& Rig() { return *Economy().cameraController; }
    static bool IsHandOn(const std::string& name) { return Unlocker(name).tutorialHand->IsActive(); }
    static bool IsHintShown() { return GamePlayGuiNew::Instance->stationHintPanel->IsActive(); }
    // Reads the texts on screen, unlike IsHintShown, which reads the panel's active state. The two
    // differ while another panel covers the hint.
    static bool IsCardSeen() { return Labels::Texts().contains("tutorial.text"); }

    // Looks once, when the wait is over, and at the hand of station.land.1 only. Choose a time at
    // which an unwanted tour would be showing.
    void ExpectNoTourAfter(double seconds) {
        player.Wait(seconds);
        EXPECT_TRUE(*GameManagerNew::isCameraEnable);
        EXPECT_FALSE(IsHandOn(kNext));
        EXPECT_FALSE(IsHintShown());
    }
};

TEST_F(StationTourTest, EveryStationIsShownOnceWithItsSignInReach) {
    // The lists are walked in the order of sale: land, air, water. Their signs and the station
    // open from the start make twelve.
    for (const auto* list :
         {&Refinery().psUnLockers, &Refinery().psUnLockersAir, &Refinery().psUnLockersWater})
        for (const auto& unlocker : *list) {
            const std::string name = unlocker->Owner().name;
            SetBalance(1e6);
            player.Wait(1.1);
            ASSERT_TRUE(IsHandOn(name) && IsHintShown()) << name;
            ASSERT_FALSE(*GameManagerNew::isCameraEnable) << name;
            Tap(name);
            // An empty balance keeps the next tour from starting by itself when the ten seconds
            // after a purchase run out.
            SetBalance(0);
            player.Wait(10.1);
            ASSERT_TRUE(*GameManagerNew::isCameraEnable) << name;
        }
    EXPECT_EQ(State().stations, 12);
    SetBalance(1e6);
    ExpectNoTourAfter(1.1);
}

TEST_F(StationTourTest, APurchaseDuringTheFlightLeavesNoHintAndTheNextTourWaitsTenSeconds) {
    SetBalance(1e6);
    // Short of the 1.1 seconds after which other tests find the hint, so the purchase falls within
    // the camera's flight.
    player.Wait(0.8);
    Tap(kNext, 0);
    ExpectNoTourAfter(9.5);
    player.Wait(0.7);
    // 9.5 + 0.7 seconds are past the pause of ten. The small payment changes the balance, and the
    // next tour is expected at once.
    GiveMoney(1);
    EXPECT_TRUE(IsHandOn("station.land.2"));
}

TEST_F(StationTourTest, SpendingTheMoneyElsewhereGivesTheCameraBack) {
    SetBalance(kEnoughForOne);
    player.Wait(1.1);
    // Leaves 20,000, too little for the sign, so the tour loses its reason.
    Economy().DetectAmount(Money(20'000));
    ExpectNoTourAfter(1.2);

    // The money is back within the ten seconds, so no second tour comes, though the sign can still
    // be bought.
    SetBalance(kEnoughForOne);
    ExpectNoTourAfter(1.2);
    Tap(kNext);
    EXPECT_EQ(State().stations, 2);
}

TEST_F(StationTourTest, ATourWaitsUntilThePlayerHasClosedTheirPanel) {
    // The second round names the next station, because the first round buys station.land.1.
    for (const auto& [panel, station] : {std::pair{"settings", kNext}, {"shop", "station.land.2"}}) {
        SCOPED_TRACE(panel);
        Tap(std::string("open.") + panel);
        SetBalance(1e6);
        ExpectNoTourAfter(1.5);
        Tap(std::string(panel) + ".close");
        ASSERT_TRUE(player.WaitFor(IsHintShown, 5));
        Tap(station);
        SetBalance(0);
        ExpectNoTourAfter(10.1);
        EXPECT_TRUE(State().popups.empty());
    }
    EXPECT_EQ(State().stations, 3);
}

TEST_F(StationTourTest, ATourWaitsForAQuestionToBeAnswered) {
    RateUsManager::Instance->ShowLikeUsPanel();
    // The question has to be up before the money arrives, or the tour could start first.
    player.Until("likeUs.no", 1);
    SetBalance(1e6);
    ExpectNoTourAfter(1.5);
    Tap("likeUs.no");
    EXPECT_TRUE(player.WaitFor(IsHintShown, 5));
}

TEST_F(StationTourTest, TheHintStepsAsideForAnyPanelThatOpensOverItAndComesBack) {
    struct Interruption {
        std::function<void()> open;
        std::string close;
    };
    SetBalance(kEnoughForOne);
    ASSERT_TRUE(player.WaitFor(IsCardSeen, 2));
    for (const auto& [open, close] :
         {Interruption{[] { GamePlayGuiNew::Instance->LevelUpButtonClick(); }, "levelUp.close"},
          Interruption{[] { RateUsManager::Instance->ShowLikeUsPanel(); }, "likeUs.no"},
          Interruption{[] { RateUsManager::Instance->ShowRatedUsPanel(); }, "rateUs.later"}}) {
        SCOPED_TRACE(close);
        open();
        player.Wait(0.1);
        EXPECT_FALSE(IsCardSeen());
        // Only the card gives way. The panel stays active and the hand stays on the sign, so the
        // tour can go on once the other panel closes.
        EXPECT_TRUE(IsHintShown() && IsHandOn(kNext)) << "The tour goes on";
        Tap(close);
        player.Wait(0.1);
        EXPECT_TRUE(IsCardSeen());
    }
    Tap(kNext);
    EXPECT_FALSE(IsHintShown());
}

TEST_F(StationTourTest, ATourThatBeginsAsTheShopSlidesOutLeavesTheBonusButtonsShown) {
    Tap("open.shop");
    Tap("shop.close");
    SetBalance(kEnoughForOne);
    ASSERT_TRUE(player.WaitFor(IsHintShown, 2));
    EXPECT_TRUE(GamePlayGuiNew::Instance->bonusesPanel->IsOn());
}

TEST_F(StationTourTest, AHiresFlightIsNeverCutShortAndEndsATourThatHasBegun) {
    const Object& machine = *Rig().machineUnlockFocus.focusPosition;
    const auto isAtMachine = [&] {
        return glm::distance(Rig().Owner().Position(), machine.Position()) < 0.1f;
    };
    // The flight starts before the money comes. Reaching the machine within 0.6 seconds shows that
    // the tour did not take the camera away.
    Rig().HopTo(machine, [] {});
    SetBalance(kEnoughForOne);
    ASSERT_TRUE(player.WaitFor(isAtMachine, 0.6));
    player.Wait(0.1);

    // With the flight over, a change in the balance is enough to begin the tour that was held
    // back.
    GiveMoney(1);
    player.Wait(0.2);
    ASSERT_TRUE(IsHandOn(kNext));
    // This time the flight meets a running tour, which must end without pulling the camera back
    // from the machine.
    Rig().HopTo(machine, [] {});
    ExpectNoTourAfter(2);
    EXPECT_TRUE(isAtMachine());
}

} // namespace
} // namespace tarnvale
