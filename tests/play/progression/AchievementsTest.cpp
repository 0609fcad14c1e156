/*
 * Checks the achievements from their table to the claimed reward: the goals against the default
 * targets, the toast, the list panel, and what is kept over a relaunch. Entries are addressed by
 * their place in the list, in labels such as achievement.2 as well as in the saved claim, so the
 * order of the table matters. Progress comes either from the running machines or through
 * SetAchievementEvent.
 */
#include "core/tuning/NumberList.h"
#include "core/tuning/Preferences.h"
#include "play/MachineFixture.h"
#include "progression/achievements/AchievementsManager.h"
#include "scenes/achievements/Goals.h"

#include <set>

namespace tarnvale {
namespace {

using AchievementsTest = MachineFixture;
using enum AchievementType;

TEST(AchievementTable, FollowsTheDefaultTargetsWithGoalsThatDifferAndCanBeReached) {
    // The highest target a player can reach for each type. A limit of 0 shuts out any goal of that
    // type with a target above zero, and types not listed have no limit.
    const std::map<AchievementType, int> limits{
        {LandMachine, 4}, {DesertMachine, 4}, {WaterMachine, 4}, {TotalMachines, 12}, {FillingStation, 12},
        {DailyReward, 7}, {SpeedLevel, 40},   {SpendGems, 150},  {AchieveLevel, 0},   {DoubleProfit, 0},
    };
    std::vector<int> targets;
    std::set<std::string> missions;
    for (const MyAchievements& goal : AllAchievements().myAchievements) {
        targets.push_back(goal.target);
        EXPECT_TRUE(missions.insert(goal.MissionText()).second) << goal.MissionText();
        EXPECT_TRUE(!limits.contains(goal.achievementType) || goal.target <= limits.at(goal.achievementType))
            << goal.MissionText();
    }
    // Compares order as well as values, since the tuned targets are matched to the goals by
    // position.
    EXPECT_EQ(targets, ParseIntList(Preferences::Defaults().achievements_target));
}

TEST_F(AchievementsTest, OneIsAnnouncedClaimedOnceAndStaysClaimed) {
    // Two machines complete the goal of one desert derrick and bring the one of three machines to
    // 2/3. The first reward in the list, 4 gems, belongs to the goal claimed below.
    StartWithMachines(2, {{"achievements_reward", "4,3"}});
    const Image& button = *AchievementsManager::instance->mat;
    EXPECT_NE(TextOf("achievements.toast"), "");
    EXPECT_EQ(TextOf("achievements.toast.goal"), "Run 1 desert derrick");
    // The button's green part tells the two states apart: below 0.8 while the finished goal has
    // not been looked at, above 0.9 once the list has been opened.
    EXPECT_LT(button.color.g, 0.8f);
    const int gems = State().gems;

    Tap("open.achievements");
    player.Wait(0.5);
    EXPECT_GT(button.color.g, 0.9f);
    EXPECT_EQ(TextOf("achievement.0.mission"), "Run 1 desert derrick");
    EXPECT_EQ(TextOf("achievement.2.progress"), "2/3");
    EXPECT_EQ(Labels::StatusOf("achievement.2"), Labels::Status::Disabled);
    Tap("achievement.0");
    EXPECT_EQ(Labels::StatusOf("achievement.0"), Labels::Status::Absent);

    // Before the gems have counted up.
    Relaunch();
    player.Wait(1.5);
    EXPECT_EQ(TextOf("achievements.toast"), "");
    Tap("open.achievements");
    // Gives the gem counter time to reach its final value, so that the sum can be compared
    // exactly.
    player.Wait(3);
    EXPECT_EQ(Labels::StatusOf("achievement.0"), Labels::Status::Absent);
    EXPECT_EQ(State().gems, gems + 4);
    // The journal also spans the relaunch, so a second claim on loading would show here.
    EXPECT_EQ(Journalled("log_achievement_getEvent"), 1);
    Tap("achievements.close");
    EXPECT_TRUE(State().popups.empty());
}

TEST_F(AchievementsTest, OneFarDownTheListIsQuietAndKeepsItsProgressOverARelaunch) {
    StartAlone();
    // One more than the target of 7. The running session shows 8/7, but after the relaunch it
    // reads 7/7, so progress comes back no higher than the target.
    GameManagerNew::SetAchievementEvent(DailyReward, 8);
    EXPECT_EQ(TextOf("achievements.toast"), "");
    GameManagerNew::SetAchievementEvent(VipReward, 2);
    Tap("open.achievements");
    EXPECT_EQ(TextOf("achievement.38.progress"), "8/7");

    Relaunch();
    Tap("open.achievements");
    EXPECT_EQ(TextOf("achievement.38.progress"), "7/7");
    EXPECT_EQ(TextOf("achievement.7.progress"), "2/3");
    // The restored progress must still be good enough to claim the goal, and the claim is saved
    // under its place in the list.
    Tap("achievement.38");
    EXPECT_EQ(player.Store().GetInt("IsClaimedAchievement38", 0), 1);
}

TEST_F(AchievementsTest, BadListsFallBackToFiveGemsAndTheGoalsOwnTargets) {
    // A single bad entry discards its whole list: the first reward is 5 and not the readable 2,
    // and the third goal keeps its own target of 3.
    StartAlone({{"achievements_reward", "2,x"}, {"achievements_target", "4,,"}});
    Tap("open.achievements");
    EXPECT_EQ(TextOf("achievement.0.reward"), "+5");
    EXPECT_EQ(TextOf("achievement.2.mission"), "Build 3 machines");
}

} // namespace
} // namespace tarnvale
