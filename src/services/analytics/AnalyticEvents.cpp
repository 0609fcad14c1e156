/*
 * Turns each game event into messages for up to three analytics services. A sender picks a route,
 * and Send reads from it which services get the event and whether the parameter goes along. The
 * logger is left out until its readiness check has succeeded, while the other two are sent to at
 * once. OnCreate sets up the shared instance that the static senders need, records the launch
 * date, then starts the logger check and the social service.
 */
#include "services/analytics/AnalyticEvents.h"

#include "core/state/Stored.h"
#include "core/time/DateText.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Survivor.h"
#include "platform/Analytics.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ServiceCallback.h"
#include "services/analytics/AnalyticsRoutes.h"

namespace tarnvale {
namespace {

using namespace AnalyticsRoutes;

constexpr int kMilestoneLevels[] = {5, 10, 15};

void Send(const Route& route, const AnalyticsParameter& parameter) {
    if (!AnalyticEvents::Instance)
        return;
    const auto inForm = [&](Form form) {
        return form == Full ? AnalyticsParameters{parameter} : AnalyticsParameters{};
    };
    Analytics& analytics = Platform::Current().analytics;
    if (route.logger != Unsent && AnalyticEvents::Instance->IsLoggerReady())
        analytics.Send({AnalyticsService::Logger, std::string(route.name), inForm(route.logger)});
    if (route.custom != Unsent)
        analytics.Send({AnalyticsService::Custom, std::string(route.name), inForm(route.custom)});
    // An empty secondName means the second service uses the common name: kPrestige keeps its own,
    // while kLevelDetail goes out as level_up.
    if (route.second != Unsent)
        AnalyticEvents::AnalyticCustomEvent(route.secondName.empty() ? route.name : route.secondName,
                                            inForm(route.second));
}

void Send(const Route& route, const std::string& placement = {}) {
    Send(route, AnalyticsParameter{"placement", placement});
}

// The route only views the string, which holds because Send copies the name into the message
// before it returns.
void SendToLogger(const std::string& name) {
    Send({name, Bare, Unsent, Unsent});
}

/// Once in an install: `key` remembers that it went out.
void SendOnce(std::string key, const Route& route, const std::string& placement = {}) {
    // A call with no instance leaves the key at 0, so the event can still go out later.
    const StoredInt wasSent{std::move(key)};
    if (!AnalyticEvents::Instance || wasSent.Get() != 0)
        return;
    Send(route, placement);
    wasSent.Set(1);
}

} // namespace

void AnalyticEvents::AppStartEvents() {
    Send(kAppLaunch);
    SendOnce("app_install", kAppInstall);
}

void AnalyticEvents::Log_join_panel_getEvent(const std::string& placement) {
    Send(kJoinPanel, placement);
}

// The logger gets the letter as part of the name, so b becomes join_panel_b. The second service
// gets the letter as the placement of the same event that Log_join_panel_getEvent sends.
void AnalyticEvents::LogJoinAbTestPanelEvent(const std::string& letter) {
    SendToLogger("join_panel_" + letter);
    Send(kJoinTestCase, letter);
}

void AnalyticEvents::MetaLoopEvent() {
    Send(kMetaLoop);
}

// The key is the event's name followed by the scene's, so renaming the event would send it again
// for scenes already joined.
void AnalyticEvents::Log_world_join_getEvent(const std::string& sceneName) {
    SendOnce(std::string(kSceneJoin.name) + sceneName, kSceneJoin, sceneName);
}

void AnalyticEvents::Log_rate_us() {
    Send(kRateUs);
}

void AnalyticEvents::Log_shopOpen_shownEvent() {
    Send(kShopOpened, "Opened");
}

void AnalyticEvents::Log_Upgrade_pressedEvent(const std::string& placement) {
    Send(kUpgradePressed, placement);
}

// The hire, speed and profit senders share one event and differ by placement, which by its route
// only the logger receives.
void AnalyticEvents::Log_hire_Upgrade_pressedEvent() {
    Log_Upgrade_pressedEvent("hire_upgrade");
}

void AnalyticEvents::Log_speed_Upgrade_pressedEvent() {
    Log_Upgrade_pressedEvent("speed_upgrade");
}

void AnalyticEvents::Log_profit_Upgrade_pressedEvent() {
    Log_Upgrade_pressedEvent("profit_upgrade");
}

void AnalyticEvents::Log_Process_UnlockEvent(const std::string& placement) {
    Send(kProcessUnlocked, placement);
}

void AnalyticEvents::Log_Machine_UnlockEvent(const std::string& placement) {
    Send(kMachineUnlocked, placement);
}

void AnalyticEvents::Log_Machine_UpgradeEvent(const std::string& placement) {
    Send(kMachineUpgrade, placement);
}

void AnalyticEvents::Log_Tutorial_Started_getEvent() {
    SendOnce("TutorialStarted", kTutorialStarted);
}

// One step takes two routes: the first gives the logger the step and the other services the bare
// name, the second gives those two the step, under the name tutorial for the second service.
void AnalyticEvents::Log_Tutorial_Index_getEvent(const std::string& placement) {
    Send(kTutorialStep, placement);
    Send(kTutorialStepDetail, placement);
}

void AnalyticEvents::Log_Tutorial_Completed_getEvent() {
    Send(kTutorialCompleted);
}

// Level 7 sends kLevel to the logger and kLevelDetail to the other two. Level 10 is a milestone
// and also gives the logger level_10_achieved and the others a bare level_achieved, sent between
// the two.
void AnalyticEvents::LogLevel_achievedEvent(int level) {
    const AnalyticsParameter parameter{"level", std::int64_t{level}};
    Send(kLevel, parameter);
    if (std::ranges::count(kMilestoneLevels, level) > 0) {
        SendToLogger(fmt::format("level_{}_achieved", level));
        Send(kLevelMilestone);
    }
    Send(kLevelDetail, parameter);
}

void AnalyticEvents::Log_levelUpRewarded_getEvent() {
    Send(kLevelUpRewarded);
}

void AnalyticEvents::Log_prestige_getEvent(const std::string& placement) {
    Send(kPrestige, placement);
}

void AnalyticEvents::Log_Achievement_getEvent(const std::string& placement) {
    Send(kAchievement, placement);
}

void AnalyticEvents::LogAd_chest_openEvent(const std::string& placement) {
    Send(kChestOpened, placement);
}

void AnalyticEvents::Log_dailyReward_getEvent(const std::string& placement) {
    Send(kDailyReward, placement);
}

void AnalyticEvents::Log_instantCash_getEvent(const std::string& placement) {
    Send(kTimeWarp, placement);
}

void AnalyticEvents::Log_shopBoosters_getEvent(const std::string& placement) {
    Send(kShopBooster, placement);
}

void AnalyticEvents::Log_permanent_revenue_getEvent() {
    Send(kDoubleProfit);
}

void AnalyticEvents::LogVideoStartedEvent(const std::string& placement) {
    Send(kVideoStarted, placement);
}

void AnalyticEvents::LogAd_rewarded_shownEvent(const std::string& placement) {
    Send(kVideoRewarded, placement);
}

void AnalyticEvents::Log_vip_rewardEvent() {
    Send(kVipReward);
}

void AnalyticEvents::Log_timed_bonus_getEvent(const std::string& placement) {
    Send(kTimedBonus, placement);
}

// The shared timed event follows the bonus's own, and its placement tells the custom and second
// services which bonus it was.
void AnalyticEvents::Log_superBonus_getEvent() {
    Send(kSuperBonus);
    Log_timed_bonus_getEvent("bonus_super");
}

void AnalyticEvents::Log_speedBonus_getEvent() {
    Send(kSpeedBonus);
    Log_timed_bonus_getEvent("bonus_speed");
}

void AnalyticEvents::Log_goldenBonus_getEvent() {
    Send(kGoldenBonus);
    Log_timed_bonus_getEvent("bonus_golden");
}

// Nothing here counts videos: the LogRewarded senders send on every call, so the caller has to
// pick the right one at the right count.
void AnalyticEvents::LogRewarded_first_Event() {
    Send(kFirstVideo);
}

void AnalyticEvents::LogRewarded_5th_Event() {
    Send(kFifthVideo);
}

void AnalyticEvents::LogRewarded_8th_Event() {
    Send(kEighthVideo);
}

void AnalyticEvents::LogRewarded_10th_Event() {
    Send(kTenthVideo);
}

void AnalyticEvents::LogRewarded_12th_Event() {
    Send(kTwelfthVideo);
}

void AnalyticEvents::LogRewarded_15th_Event() {
    Send(kFifteenthVideo);
}

void AnalyticEvents::LogRewarded_20thEvent() {
    Send(kTwentiethVideo);
}

void AnalyticEvents::LogRewarded_30thEvent() {
    Send(kThirtiethVideo);
}

void AnalyticEvents::LogRewarded_10th_first_48hEvent() {
    Send(kTenthVideo48h);
}

void AnalyticEvents::LogRewarded_15th_first_72hEvent() {
    Send(kFifteenthVideo72h);
}

void AnalyticEvents::Log_Ecpm_Events(const std::string& eventName) {
    SendToLogger(eventName);
}

void AnalyticEvents::AnalyticCustomEvent(std::string_view eventName, AnalyticsParameters eventParam) {
    if (Instance)
        Platform::Current().analytics.Send(
            {AnalyticsService::Second, std::string(eventName), std::move(eventParam)});
}

void AnalyticEvents::OnCreate() {
    // A component that is not the first stops here, so it neither touches the launch date nor
    // starts the services again.
    if (!SurviveIfFirst(Instance, *this))
        return;
    // Written only while empty, so a date already there stays.
    if (std::string& launchDate = Preferences::Instance().launch_date; launchDate.empty())
        launchDate = DateText::Default(Platform::Current().clock.Now());
    CheckLogger();
    StartSocial();
}

void AnalyticEvents::CheckLogger() {
    Analytics& analytics = Platform::Current().analytics;
    // The callback holds its own share of the flag, and the debug setting is read beforehand, so
    // it needs nothing of this component when it runs.
    analytics.CheckLoggerReadiness([&analytics, isReady = _isFirebaseInitialized,
                                    isDebugBuild = Platform::Current().config.debug](bool available) {
        if (!available)
            return Log::Error("The event logger is not available");
        isReady->store(true);
        if (isDebugBuild)
            analytics.EnableLoggerDebugOutput();
    });
}

void AnalyticEvents::StartSocial() {
    Analytics& analytics = Platform::Current().analytics;
    // Activation and the switch for automatic events wait until the service reports that it has
    // started.
    analytics.InitializeSocial(ServiceCallback(*this, [this, &analytics] {
        isFbInitialized = true;
        analytics.ActivateSocialApp();
        analytics.SetSocialAutomaticEvents(false);
    }));
}

} // namespace tarnvale
