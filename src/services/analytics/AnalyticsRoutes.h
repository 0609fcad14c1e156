/*
 * Holds the table that decides, for each event, what reaches the logger, the custom service and
 * the second service. The senders in AnalyticEvents pass a row to Send, which skips a service
 * marked Unsent and drops the parameter for one marked Bare. Changing a cell therefore changes
 * what is sent without touching a sender. Where services need different content for one happening,
 * several rows share a name and are sent one after another, as kLevel, kLevelMilestone and
 * kLevelDetail are.
 */
#pragma once

#include <string_view>

/// Every game event, and how each analytics service gets it. Ad revenue has its own: see AdRevenueEvents.h.
namespace tarnvale::AnalyticsRoutes {

// The form only filters: the parameter itself comes from the sender. In a Full column, a sender
// that gives no placement still sends the placement parameter, with no text in it.
enum class Form {
    // Being first, it has the value zero, so a form left out at the end of a row's braces would
    // mean that the service gets nothing.
    Unsent,
    /// The name alone.
    Bare,
    /// The name and the event's parameter.
    Full,
};

// Rows are filled by position and the three forms share a type, so swapped columns still compile
// and only show up in the data. A row that borrows another's name, as kTutorialStepDetail does
// from kTutorialStep, has to stand below it. The names are views, so the text behind them must
// outlive the row; the literals in the table do.
struct Route {
    std::string_view name;
    Form logger;
    Form custom;
    Form second;
    /// Where the second service knows the event by another name.
    std::string_view secondName = {};
};

using enum Form;

// clang-format off
inline constexpr Route
    //                   event                             logger  custom  second
    kAppLaunch          {"app_launch",                     Bare,   Bare,   Bare},
    kAppInstall         {"app_install",                    Bare,   Bare,   Bare},
    kJoinPanel          {"log_join_panel",                 Full,   Full,   Full},
    kJoinTestCase       {kJoinPanel.name,                  Unsent, Unsent, Full},
    kMetaLoop           {"log_meta_loop_applied",          Full,   Bare,   Bare},
    kSceneJoin          {"log_scene_join_getEvent",        Full,   Full,   Full},
    kRateUs             {"rate_us",                        Full,   Bare,   Bare},
    kShopOpened         {"shop_panel",                     Full,   Full,   Full},
    kUpgradePressed     {"upgrade_pressed",                Full,   Bare,   Bare},
    kProcessUnlocked    {"process_unlocked",               Full,   Full,   Full},
    kMachineUnlocked    {"machine_unlocked",               Full,   Full,   Full},
    kMachineUpgrade     {"machine_upgrade",                Full,   Full,   Full},
    kTutorialStarted    {"log_tutorial_started",           Full,   Bare,   Bare},
    kTutorialStep       {"log_tutorial_index",             Full,   Bare,   Bare},
    kTutorialStepDetail {kTutorialStep.name,               Unsent, Full,   Full, "tutorial"},
    kTutorialCompleted  {"log_tutorial_completed",         Full,   Bare,   Bare},
    kLevel              {"level_achieved",                 Full,   Unsent, Unsent},
    kLevelMilestone     {kLevel.name,                      Unsent, Bare,   Bare},
    kLevelDetail        {kLevel.name,                      Unsent, Full,   Full, "level_up"},
    kLevelUpRewarded    {"level_up_rewarded_getEvent",     Full,   Bare,   Bare},
    kPrestige           {"log_prestige_getEvent",          Full,   Full,   Full},
    kAchievement        {"log_achievement_getEvent",       Full,   Full,   Full},
    kChestOpened        {"chest_box_open",                 Full,   Full,   Full},
    kDailyReward        {"log_dailyReward_getEvent",       Full,   Full,   Full},
    kTimeWarp           {"instant_cash_getEvent",          Full,   Full,   Full},
    kShopBooster        {"shop_booster_getEvent",          Full,   Full,   Full},
    kDoubleProfit       {"log_permanent_revenue_getEvent", Full,   Full,   Full},
    kVideoStarted       {"video_ads_started",              Unsent, Unsent, Full},
    kVideoRewarded      {"ad_rewarded_shown",              Full,   Full,   Full, "video_ads_watch"},
    kVipReward          {"Log_vip_rewardEvent",            Bare,   Bare,   Bare},
    kSuperBonus         {"bonus_super_getEvent",           Bare,   Bare,   Bare},
    kSpeedBonus         {"bonus_speed_getEvent",           Bare,   Bare,   Bare},
    kGoldenBonus        {"bonus_golden_getEvent",          Bare,   Bare,   Bare},
    kTimedBonus         {"tog_timed_bonus_getEvent",       Bare,   Full,   Full},
    kFirstVideo         {"first_rewarded",                 Bare,   Bare,   Bare},
    kFifthVideo         {"fifth_rewarded",                 Bare,   Bare,   Bare},
    kEighthVideo        {"eight_rewarded",                 Bare,   Bare,   Bare},
    kTenthVideo         {"tenth_rewarded",                 Bare,   Bare,   Bare},
    kTwelfthVideo       {"twelve_rewarded",                Bare,   Bare,   Bare},
    kFifteenthVideo     {"fifteen_rewarded",               Bare,   Bare,   Bare},
    kTwentiethVideo     {"twenty_rewarded",                Bare,   Bare,   Bare},
    kThirtiethVideo     {"thirty_rewarded",                Bare,   Bare,   Bare},
    kTenthVideo48h      {"tenth_rv_first_48h",             Bare,   Bare,   Bare},
    kFifteenthVideo72h  {"fifteen_rv_first_72h",           Bare,   Bare,   Bare};
// clang-format on

} // namespace tarnvale::AnalyticsRoutes
