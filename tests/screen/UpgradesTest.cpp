/*
 * Buys employee upgrades through the main screen's handlers and checks prices, button states, the
 * progress bar and the number of machines started. LaunchAt builds the screen at a chosen tutorial
 * step and gives the machine handler a list of Plot lockers, which merely note that they were
 * started. The tests then set the balance, call the upgrade handlers and compare the labels and
 * the plot count with the sum of the upgrade levels.
 */
#include "core/state/TutorialStep.h"
#include "production/machines/MachinesHandlerNew.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

// A locker that records its start in a flag instead of running production, so machines can be
// counted without their scenery.
class Plot : public Locker {
public:
    Plot() : Locker({.machineType = MachineType::LandMachine}) {}

    bool isStarted = false;

    void StartProcess() override { isStarted = true; }
};

class Upgrades : public MainScreenFixture {
protected:
    void LaunchAt(int tutorialStep) {
        // Set before Build, so the screen comes up with the step already in place.
        TutorialStep::Set(tutorialStep);
        platform.store.SetString("machines_unlock_names", "");
        Build();
        MachineMetaTypes plots;
        for (int i = 0; i < kMachines; ++i)
            plots.machineTypeList.emplace_back(Part().Add<Plot>());
        Part().Add<MachinesHandlerNew>({.landMachineTypes = {plots}});
        RunFor(4);
    }

    static long Machines() { return std::ranges::count_if(Root().GetAll<Plot>(), &Plot::isStarted); }
    static bool IsBarShown() { return Gui().progressFillBar->Owner().IsActive(); }
};

TEST_F(Upgrades, ButtonsFollowTheBalanceAndShowTheNextPrice) {
    LaunchAt(TutorialStep::kCompleted);
    // Tried before the balance can pay for it, so the level must stay at 1.
    Gui().UpdateEmployeeEarning();
    EXPECT_EQ(Gui().employeeEarningLevelText->text, "lvl. 1");
    EXPECT_FALSE(Gui().employeeEarningButton->IsInteractable());

    // The two purchases cost 1000 together and leave 500. That is too little for the next earning
    // level at 2.3K but still pays for the first speed level.
    Game().UpdateMoneyInstant(Money(1500));
    Gui().UpdateEmployeeCount();
    Gui().UpdateEmployeeEarning();
    EXPECT_EQ(Gui().employeeCountPriceText->text, "2.9K");
    EXPECT_EQ(Gui().employeeEarningPriceText->text, "2.3K");
    EXPECT_EQ(Gui().employeeEarningLevelText->text, "lvl. 2");
    EXPECT_EQ(Gui().totalMoney->text, "500");
    EXPECT_FALSE(Gui().employeeEarningButton->IsInteractable() || Gui().earningUpgradeBanner->IsOn());
    EXPECT_TRUE(Gui().employeeSpeedButton->IsInteractable() && Gui().speedUpgradeBanner->IsOn());
}

TEST_F(Upgrades, EveryMachineComesWithTheBarEvenPastTheCaps) {
    LaunchAt(TutorialStep::kCompleted);
    // The levels add up to 3 at the start. The first machine comes at a sum of 1 and the others
    // every 10 after it, so the bar stands at 3 - 1 = 2.
    EXPECT_EQ(Gui().progressText->text, "2 / 10");
    Game().UpdateMoneyInstant(Money(1, MoneyPrefix::T));

    // Paid and free in turn, and both caps are reached while machines are still to come.
    for (int sum = 4; sum <= 135; ++sum) {
        const bool isFree = sum % 3 == 0;
        // Count is raised to its cap first, then speed to 6, and earning takes the rest. Whichever
        // is bought, the sum must grow by exactly one in each round.
        if (!Game().isEmployeeCountMax)
            isFree ? Gui().UpdateEmployeeCountWithAd() : Gui().UpdateEmployeeCount();
        else if (Game().employeeSpeed < 6)
            isFree ? Gui().UpdateEmployeeSpeedWithAd() : Gui().UpdateEmployeeSpeed();
        else
            isFree ? Gui().UpdateEmployeeEarningWithAd() : Gui().UpdateEmployeeEarning();
        Step();
        ASSERT_EQ(Game().LevelSum(), sum);
        // A sum of 10 gives 1 + 9 / 10 = 1 machine and a sum of 11 gives 1 + 10 / 10 = 2. The
        // minimum holds the count once there is no further plot.
        ASSERT_EQ(Machines(), std::min(1 + (sum - 1) / 10, kMachines)) << sum;
        ASSERT_EQ(IsBarShown(), Machines() < kMachines) << sum;
    }
    EXPECT_EQ(Gui().employeeCountPriceText->text, "MAX");
    EXPECT_EQ(Gui().employeeSpeedPriceText->text, "MAX");
    EXPECT_FALSE(Gui().employeeCountButton->IsInteractable());

    // The new launch has to restore the machines, the hidden bar and the MAX label from the saved
    // levels, as nothing is bought after it.
    Relaunch();
    LaunchAt(TutorialStep::kCompleted);
    EXPECT_EQ(Machines(), kMachines);
    EXPECT_FALSE(IsBarShown());
    EXPECT_EQ(Gui().employeeSpeedPriceText->text, "MAX");
}

TEST_F(Upgrades, TheBarSlidesAwayWhileNothingCanBeBoughtAndBackWhenSomethingCan) {
    LaunchAt(TutorialStep::kCompleted);
    const Vec3 shown = Gui().barBannerActive->Position();
    // Puts the two resting places exactly 100 apart, so a height near 50 means the bar is halfway.
    const Vec3 away = Gui().barBannerDisable->SetPosition(shown + Vec3(0, 100, 0)).Position();
    const auto heightOfBar = [&] { return Gui().barTransform->Position().y - shown.y; };

    Game().UpdateMoneyInstant(Money(500));
    RunFor(0.17f);
    EXPECT_NEAR(heightOfBar(), 50, 10);
    RunFor(0.18f);
    EXPECT_EQ(Gui().barTransform->Position(), shown);

    // Spends the whole balance. The way out is quicker than the way in: halfway at about 0.1
    // seconds and finished by 0.22, against 0.17 and 0.35.
    Game().DetectAmount(Money(500));
    RunFor(0.1f);
    EXPECT_NEAR(heightOfBar(), 50, 10);
    RunFor(0.12f);
    EXPECT_EQ(Gui().barTransform->Position(), away);
}

TEST_F(Upgrades, TheTutorialsFirstUpgradeHiresTheFirstMachine) {
    LaunchAt(TutorialStep::kSpeed);
    EXPECT_EQ(Machines(), 0);
    Game().UpdateMoneyInstant(Money(500));
    Gui().UpdateEmployeeSpeed();
    EXPECT_EQ(Machines(), 1);
    RunFor(0.3f);
    // The finished goal of the first machine stays on show for a moment before the bar turns to
    // the next one.
    EXPECT_EQ(Gui().progressText->text, "1 / 1");
    EXPECT_EQ(Gui().progressFillBar->fillAmount, 1);
    // Back to the way to the next machine, which the first three levels have begun.
    RunFor(0.8f);
    // The upgrade made the level sum 4, and 4 - 1 = 3 of the 10 levels to the next machine are
    // done.
    EXPECT_EQ(Gui().progressText->text, "3 / 10");
    EXPECT_FLOAT_EQ(Gui().progressFillBar->fillAmount, 0.3f);
}

} // namespace
} // namespace tarnvale
