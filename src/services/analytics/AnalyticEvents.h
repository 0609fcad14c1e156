#pragma once

#include "engine/scene/Component.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

struct AnalyticsParameter;

/// Starts the analytics services and sends each game event to those that take it. A sender does nothing
/// while there is no instance, and the event logger misses whatever is sent before it is ready.
class AnalyticEvents : public Component {
public:
    static inline Ref<AnalyticEvents> Instance;

    /// The social network's service has started.
    bool isFbInitialized = false;

    // Launch and screens.
    static void AppStartEvents();
    static void Log_join_panel_getEvent(const std::string& placement);
    static void LogJoinAbTestPanelEvent(const std::string& letter);
    static void MetaLoopEvent();
    /// Once for each scene name in an install.
    static void Log_world_join_getEvent(const std::string& sceneName);
    static void Log_rate_us();
    static void Log_shopOpen_shownEvent();

    // Upgrades and unlocks.
    static void Log_Upgrade_pressedEvent(const std::string& placement);
    static void Log_hire_Upgrade_pressedEvent();
    static void Log_speed_Upgrade_pressedEvent();
    static void Log_profit_Upgrade_pressedEvent();
    static void Log_Process_UnlockEvent(const std::string& placement);
    static void Log_Machine_UnlockEvent(const std::string& placement);
    static void Log_Machine_UpgradeEvent(const std::string& placement);

    // Tutorials and levels.
    /// Once in an install.
    static void Log_Tutorial_Started_getEvent();
    static void Log_Tutorial_Index_getEvent(const std::string& placement);
    static void Log_Tutorial_Completed_getEvent();
    static void LogLevel_achievedEvent(int level);
    static void Log_levelUpRewarded_getEvent();

    // Rewards.
    static void Log_prestige_getEvent(const std::string& placement);
    static void Log_Achievement_getEvent(const std::string& placement);
    static void LogAd_chest_openEvent(const std::string& placement);
    static void Log_dailyReward_getEvent(const std::string& placement);
    static void Log_instantCash_getEvent(const std::string& placement);
    static void Log_shopBoosters_getEvent(const std::string& placement);
    static void Log_permanent_revenue_getEvent();

    // Rewarded videos.
    static void LogVideoStartedEvent(const std::string& placement);
    static void LogAd_rewarded_shownEvent(const std::string& placement);
    static void Log_vip_rewardEvent();
    static void Log_timed_bonus_getEvent(const std::string& placement);
    static void Log_superBonus_getEvent();
    static void Log_speedBonus_getEvent();
    static void Log_goldenBonus_getEvent();
    static void LogRewarded_first_Event();
    static void LogRewarded_5th_Event();
    static void LogRewarded_8th_Event();
    static void LogRewarded_10th_Event();
    static void LogRewarded_12th_Event();
    static void LogRewarded_15th_Event();
    static void LogRewarded_20thEvent();
    static void LogRewarded_30thEvent();
    static void LogRewarded_10th_first_48hEvent();
    static void LogRewarded_15th_first_72hEvent();
    static void Log_Ecpm_Events(const std::string& eventName);

    /// To the second analytics service alone.
    static void AnalyticCustomEvent(std::string_view eventName, std::vector<AnalyticsParameter> eventParam);

    bool IsLoggerReady() const { return _isFirebaseInitialized->load(); }

    void OnCreate() override;

private:
    void CheckLogger();
    void StartSocial();

    /// Shared with the worker thread that sets it, which may outlast this component.
    std::shared_ptr<std::atomic<bool>> _isFirebaseInitialized = std::make_shared<std::atomic<bool>>(false);
};

} // namespace tarnvale
