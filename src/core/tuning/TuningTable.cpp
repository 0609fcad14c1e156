/*
 * Describes the stored fields of Preferences as rows of data, so that other code can read and
 * write them without knowing their types. Each row ties a key to a member pointer; Of finds the
 * row of a field, and Get, Set and FailOver carry its value as a TuningValue. None of these
 * functions looks at a row's source, so whoever applies a document or a fail-over has to honour
 * it.
 */
#include "core/tuning/TuningTable.h"

#include "core/state/ReportOnce.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tarnvale {

// NOLINTNEXTLINE(readability-function-size): it is one long table.
std::span<const TuningEntry> TuningTable() {
    using enum TuningEntry::Source;
    using Zero = TuningEntry::Zero;
// Makes key and member pointer from one name, so that they cannot drift apart: FIELD(vip_bonus)
// gives "vip_bonus", &Preferences::vip_bonus. Renaming a member therefore renames its key, and
// values kept under the old key no longer match.
#define FIELD(name) #name, &Preferences::name
    // Built on the first call and kept until the program ends. In the last column the literal
    // picks the type: 45 makes an int, 3.0f a float, a quoted text a string. It must be the
    // field's own type, or Set throws when given that fail-over. A 0 there, as for
    // is_show_internet_popup, is a fail-over too, not the lack of one.
    static const TuningEntry kTable[] = {
        {FIELD(gdpr_accepted), Install},
        {FIELD(launch_date), Install},
        {FIELD(session_count), Install},
        {FIELD(rewarded_count), Install, Zero::KeptOut},
        {FIELD(rewarded_count_48h), Install, Zero::KeptOut},
        {FIELD(rewarded_count_72h), Install, Zero::KeptOut},
        {FIELD(isOneTimeDataSet), Install},
        {FIELD(rating_display_1), Document, Zero::KeptOut},
        {FIELD(rating_display_2), Document, Zero::KeptOut},
        {FIELD(rating_display_3), Document, Zero::KeptOut},
        {FIELD(rating_frequency), Document, Zero::KeptOut},
        {FIELD(rating_time_delay), Document, Zero::KeptOut},
        {FIELD(bonus_timed_frequency), Document, Zero::KeptOut, 60},
        {FIELD(bonus_timed_stay), Document, Zero::KeptOut, 20},
        {FIELD(bonus_timed_first_delay), Document, Zero::KeptOut},
        {FIELD(bonus_timed_frequency_factor_vip), Document},
        {FIELD(bonus_permanent_double), Document},
        {FIELD(bonus_golden), Document},
        {FIELD(bonus_super), Document},
        {FIELD(bonus_speed), Document},
        {FIELD(vip_bonus), Document},
        {FIELD(vip_time_frequency), Document, Zero::Taken, 45},
        {FIELD(bonus_vip_average_upg_factor), Document, Zero::Taken, 3.0f},
        {FIELD(is_offline_earning_active), Document},
        {FIELD(offline_max_limit_hours), Document, Zero::Taken, 2.0f},
        {FIELD(offline_per_min_factor), Document, Zero::Taken, 30.0f},
        {FIELD(upgrade_time_seconds_profit), FailOverOnly, Zero::KeptOut},
        {FIELD(upgrade_time_seconds_hiring), FailOverOnly, Zero::KeptOut},
        {FIELD(upgrade_time_seconds_speed), FailOverOnly, Zero::KeptOut},
        {FIELD(upgrade_time_hire_string), Document, Zero::KeptOut},
        {FIELD(upgrade_time_speed_string), Document, Zero::KeptOut},
        {FIELD(upgrade_time_profit_string), Document, Zero::KeptOut},
        {FIELD(level_up_bonus_multiplier), Document},
        {FIELD(levelup_x_multiplier), Document},
        {FIELD(is_sound_add), FailOverOnly},
        {FIELD(gem_Reward), FailOverOnly},
        {FIELD(shop_boosters_factor_value), FailOverOnly},
        {FIELD(shop_boosters_gems_amount), FailOverOnly},
        {FIELD(shop_boosters_time_string), FailOverOnly},
        {FIELD(shop_instant_cash_gems), FailOverOnly},
        {FIELD(shop_instant_cash_time), FailOverOnly},
        {FIELD(process_buy_amount), Document},
        {FIELD(process_buy_amount_air), Document, Zero::Taken, "75,158,238,340,475,665,950,1425"},
        {FIELD(process_buy_amount_water), Document, Zero::Taken, "50,142,213,304,425,595,850,1275"},
        {FIELD(train_upgrade_time), Document},
        {FIELD(min_barrels_pick), FailOverOnly, Zero::Taken, 5},
        {FIELD(max_barrels_pick), FailOverOnly, Zero::Taken, 10},
        {FIELD(super_boost_stay_time), Document},
        {FIELD(golden_boost_time), Document},
        {FIELD(is_pitch_effect), FailOverOnly},
        {FIELD(vehicle_start_speed), Document},
        {FIELD(bar_mod_divider), Document},
        {FIELD(machinesCapacityOnStart), Document},
        {FIELD(pickersCapacityOnStart), Document},
        {FIELD(desert_pickers_capacity_start), Document},
        {FIELD(capacityMultiplier), Document, Zero::Taken, 15},
        {FIELD(machines_unlock_names), Document},
        {FIELD(machine_earning_divider), Document},
        {FIELD(tutorial_delay_period), Forced},
        {FIELD(golden_chest_buy_gems), Document},
        {FIELD(meta_total_upgrades_string), Document},
        {FIELD(meta_cash_boost_string), Document},
        {FIELD(meta_upgrades_percentage_string), Document},
        {FIELD(styles_guide_call), Document},
        {FIELD(is_chest_tutorial), Document},
        {FIELD(chest_cash_multiplier), Document},
        {FIELD(min_chest_gems), Document},
        {FIELD(max_chest_gems), Document},
        {FIELD(silver_chest_divider), Document},
        {FIELD(free_chest_timer), Document, Zero::Taken, 7200},
        {FIELD(is_achievements), Forced},
        {FIELD(achievements_reward), Document, Zero::Taken, "5,5,5,5,5"},
        {FIELD(achievements_target), Document},
        {FIELD(dailyRewardOrder), Document},
        {FIELD(daily_first_day_reward), Document},
        {FIELD(join_panel_string), Install},
        {FIELD(internet_dependent), Forced},
        {FIELD(is_show_internet_popup), Forced, Zero::Taken, 0},
        {FIELD(notification_1), Document},
        {FIELD(notification_2), Document},
        {FIELD(notification_3), Document},
        {FIELD(notification_4), Document},
        {FIELD(notification_5), Document},
        {FIELD(notification_6), Document},
        {FIELD(notification_7), Document},
    };
#undef FIELD
    return kTable;
}

// Searches from the top, comparing member pointers and not names. The result refers into the
// static table, so it may be kept.
const TuningEntry& TuningEntry::Of(Field field) {
    const auto table = TuningTable();
    const auto entry = std::ranges::find(table, field, &TuningEntry::field);
    if (entry == table.end())
        throw std::out_of_range("This field of Preferences is not stored");
    return *entry;
}

// The member pointer's type decides which alternative the result holds. The value is a copy, so
// later changes to the preferences do not reach it.
TuningValue TuningEntry::Get(const Preferences& preferences) const {
    return std::visit([&](auto member) { return TuningValue{preferences.*member}; }, field);
}

void TuningEntry::Set(Preferences& preferences, const TuningValue& value) const {
    std::visit(
        [&]<class T>(T Preferences::*member) {
            // T{} is 0 or the empty text: given that, rating_frequency keeps its old value, while
            // vip_bonus takes the new one. A negative number or the text "0" is written in both
            // cases. A value of another type makes std::get throw, whatever zero says.
            if (zero == Zero::Taken || std::get<T>(value) != T{})
                preferences.*member = std::get<T>(value);
        },
        field);
}

// A row's own value wins: free_chest_timer gives 7200 whatever Defaults holds, while vip_bonus
// gives its default.
TuningValue TuningEntry::FailOver() const {
    return ownFailOver.value_or(Get(Preferences::Defaults()));
}

// Changes no preferences; the caller has to put the default in place for the message to be true.
void TuningEntry::ReportUnusable() const {
    ReportOnce(fmt::format("The tuning value \"{}\" is unusable; its built-in default is used", key));
}

} // namespace tarnvale
