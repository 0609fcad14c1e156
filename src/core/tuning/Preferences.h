#pragma once

#include <string>
#include <vector>

namespace tarnvale {

/// The game's tuning values and a few counters of this install. Each is stored under its field's name, and
/// has a row in TuningTable.cpp. Read and write them as plain fields, except where a setter carries a rule.
class Preferences {
public:
    /// Read from the store on first use.
    static Preferences& Instance();
    /// The built-in default of every value.
    static const Preferences& Defaults();

    void Load();
    /// Saves every stored value to disk, with the keys named and no others: it may be called in mid-play,
    /// when the store holds a purchase but not yet its payment.
    void Save(std::vector<std::string> keys = {}) const;

    /// A value that is safe to divide by: `Divider(&Preferences::bar_mod_divider)`. One of 0 or less is
    /// reported and the built-in default is used.
    static int Divider(int Preferences::*field);
    static float Divider(float Preferences::*field);
    /// A value that sets what the player pays: `Cost(&Preferences::golden_chest_buy_gems)`. One below 0 is
    /// reported and the built-in default is used.
    static int Cost(int Preferences::*field);

    // These ignore 0.
    void SetRating_time_delay(int value);
    void SetUpgradeTimeSecondsProfit(int value);
    void SetUpgradeTimeSecondsHiring(int value);
    void SetUpgradeTimeSecondsSpeed(int value);
    // These ignore 0, and write their key at once.
    void SetRewarded_count(int value);
    void SetRewarded_count_48h(int value);
    void SetRewarded_count_72h(int value);
    /// Writes its key at once.
    void SetSession_count(int value);
    /// Saves everything at once.
    void SetIsOneTimeDataSet(int value);

    // What this install has done.
    int gdpr_accepted = 0;
    std::string launch_date;
    int session_count = 0;
    int rewarded_count = 0;
    int rewarded_count_48h = 0;
    int rewarded_count_72h = 0;
    int isOneTimeDataSet = 0;

    // The rating prompt.
    int rating_display_1 = 3;
    int rating_display_2 = 10;
    int rating_display_3 = 15;
    int rating_frequency = 8;
    int rating_time_delay = 1200;

    // Timed bonuses and the VIP visitor.
    int bonus_timed_frequency = 45;
    int bonus_timed_stay = 15;
    int bonus_timed_first_delay = 45;
    int bonus_timed_frequency_factor_vip = 60;
    int bonus_permanent_double = 1;
    int bonus_golden = 1;
    int bonus_super = 1;
    int bonus_speed = 1;
    int vip_bonus = 1;
    int vip_time_frequency = 30;
    float bonus_vip_average_upg_factor = 4.0f;

    // Offline earnings.
    int is_offline_earning_active = 1;
    float offline_max_limit_hours = 1.0f;
    float offline_per_min_factor = 5.0f;

    // Upgrade prices and level-up rewards.
    int upgrade_time_seconds_profit = 200;
    int upgrade_time_seconds_hiring = 200;
    int upgrade_time_seconds_speed = 200;
    std::string upgrade_time_hire_string =
        "25,30,35,40,45,50,55,60,65,70,75,80,85,90,95,100,105,110,115,120,125,130,135,140,145,150";
    std::string upgrade_time_speed_string = "21,24,27,30,33,36,39,42,45,48,51,54,57,60,63,66,69";
    std::string upgrade_time_profit_string = "21,24,27,30,33,36,39,42,45,48,51,54,57,60,63,66,69";
    int level_up_bonus_multiplier = 35;
    int levelup_x_multiplier = 7;

    // Sound, gems and the shop.
    int is_sound_add = 1;
    int gem_Reward = 5;
    std::string shop_boosters_factor_value;
    std::string shop_boosters_gems_amount;
    std::string shop_boosters_time_string;
    std::string shop_instant_cash_gems;
    std::string shop_instant_cash_time;

    // Stations, boosts, machines and carriers.
    std::string process_buy_amount = "34,75,125,188,268,375,525,750";
    std::string process_buy_amount_air = "95,158,238,340,475,665,950,1425";
    std::string process_buy_amount_water = "85,142,213,304,425,595,850,1275";
    float train_upgrade_time = 0.03f;
    int min_barrels_pick = 1;
    int max_barrels_pick = 3;
    int super_boost_stay_time = 30;
    int golden_boost_time = 30;
    int is_pitch_effect = 0;
    float vehicle_start_speed = 5.0f;
    int bar_mod_divider = 10;
    int machinesCapacityOnStart = 3;
    int pickersCapacityOnStart = 3;
    int desert_pickers_capacity_start = 3;
    int capacityMultiplier = 10;
    std::string machines_unlock_names = "land,desert,water";
    int machine_earning_divider = 10;

    // The tutorial, chests and machine styles.
    float tutorial_delay_period = 3.0f;
    int golden_chest_buy_gems = 70;
    std::string meta_total_upgrades_string = "15,30,45";
    std::string meta_cash_boost_string = "1,2,3";
    std::string meta_upgrades_percentage_string = "35,30,25";
    int styles_guide_call = 3;
    int is_chest_tutorial = 1;
    int chest_cash_multiplier = 40;
    int min_chest_gems = 3;
    int max_chest_gems = 10;
    float silver_chest_divider = 2.0f;
    int free_chest_timer = 3600;

    // Achievements and the daily reward.
    int is_achievements = 1;
    std::string achievements_reward = "2,3,2";
    std::string achievements_target = "1,1,3,1,1,1,3,3,3,3,3,5,5,10,20,2,7,15,3,5,25,25,100,500,3,10,15,50,"
                                      "100,100,500,15,3,100,200,200,2500,1000,7";
    std::string dailyRewardOrder = "3,5,2,1,4,0,6";
    float daily_first_day_reward = 10.0f;

    // Services and reminders.
    std::string join_panel_string = "default";
    int internet_dependent = 0;
    int is_show_internet_popup = 1;
    std::string notification_1 =
        "Expand your tarnvale, Take Risks now and do something bold. You won’t regret it";
    std::string notification_2 = "Tarnvale is not an easy business. This is why only 1% succeeds";
    std::string notification_3 =
        "Take care of your factory and make bold decision. Opportunities are always waiting for you";
    std::string notification_4 = "It’s possible for ordinary people to choose to be extraordinary";
    std::string notification_5 = "No visits lately, Everything okay? Workers are getting worried for you";
    std::string notification_6 =
        "Failure is not an option here. You might be the next person in the billionaire list";
    std::string notification_7 = "Tarnvale production is getting low. Your presence means a lot";

    // Never stored: these start afresh at every launch.
    bool flagRatingTimeDelay = false;
    std::string rate_date;
    float game_life_time = 0;
    float prestige_bonus_percentage = 0;
    int prestige_cost_deduction = 0;
};

} // namespace tarnvale
