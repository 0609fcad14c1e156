#include "core/tuning/Preferences.h"

#include "core/state/Stored.h"
#include "core/tuning/TuningTable.h"
#include "engine/core/Global.h"
#include "platform/Platform.h"
#include "platform/Store.h"

namespace tarnvale {
namespace {

void LoadEntry(const TuningEntry& entry, Preferences& preferences) {
    std::visit(
        [&]<class T>(T Preferences::*field) {
            const Stored<T> stored(entry.key, Preferences::Defaults().*field);
            preferences.*field = stored.Get();
            // The install's counters are counted on from, which a damaged one would overflow.
            if constexpr (std::is_same_v<T, int>) {
                if (entry.source == TuningEntry::Source::Install)
                    preferences.*field = stored.GetWithin(0, kLargestCount);
            }
        },
        entry.field);
}

void SaveEntry(const TuningEntry& entry, const Preferences& preferences) {
    std::visit([&]<class T>(T Preferences::*field) { Stored<T>(entry.key).Set(preferences.*field); },
               entry.field);
}

void Set(Preferences& preferences, int Preferences::*field, int value) {
    TuningEntry::Of(field).Set(preferences, value);
}

void SetAndStore(Preferences& preferences, int Preferences::*field, int value) {
    Set(preferences, field, value);
    SaveEntry(TuningEntry::Of(field), preferences);
}

template <class T, class Usable>
T UsableOrDefault(T Preferences::*field, Usable isUsable) {
    if (const T value = Preferences::Instance().*field; isUsable(value))
        return value;
    TuningEntry::Of(field).ReportUnusable();
    return Preferences::Defaults().*field;
}

template <class T>
T PositiveOrDefault(T Preferences::*field) {
    return UsableOrDefault(field, [](T value) { return value > 0; });
}

} // namespace

Preferences& Preferences::Instance() {
    static Global<std::optional<Preferences>> instance;
    if (!instance->has_value())
        instance->emplace().Load();
    return instance->value();
}

const Preferences& Preferences::Defaults() {
    static const Preferences kDefaults;
    return kDefaults;
}

void Preferences::Load() {
    for (const TuningEntry& entry : TuningTable())
        LoadEntry(entry, *this);
}

void Preferences::Save(std::vector<std::string> keys) const {
    for (const TuningEntry& entry : TuningTable()) {
        SaveEntry(entry, *this);
        keys.push_back(entry.key);
    }
    Platform::Current().store.FlushOnly(keys);
}

int Preferences::Divider(int Preferences::*field) {
    return PositiveOrDefault(field);
}

float Preferences::Divider(float Preferences::*field) {
    return PositiveOrDefault(field);
}

int Preferences::Cost(int Preferences::*field) {
    return UsableOrDefault(field, [](int value) { return value >= 0; });
}

void Preferences::SetRating_time_delay(int value) {
    Set(*this, &Preferences::rating_time_delay, value);
}

void Preferences::SetUpgradeTimeSecondsProfit(int value) {
    Set(*this, &Preferences::upgrade_time_seconds_profit, value);
}

void Preferences::SetUpgradeTimeSecondsHiring(int value) {
    Set(*this, &Preferences::upgrade_time_seconds_hiring, value);
}

void Preferences::SetUpgradeTimeSecondsSpeed(int value) {
    Set(*this, &Preferences::upgrade_time_seconds_speed, value);
}

void Preferences::SetRewarded_count(int value) {
    SetAndStore(*this, &Preferences::rewarded_count, value);
}

void Preferences::SetRewarded_count_48h(int value) {
    SetAndStore(*this, &Preferences::rewarded_count_48h, value);
}

void Preferences::SetRewarded_count_72h(int value) {
    SetAndStore(*this, &Preferences::rewarded_count_72h, value);
}

void Preferences::SetSession_count(int value) {
    SetAndStore(*this, &Preferences::session_count, value);
}

void Preferences::SetIsOneTimeDataSet(int value) {
    isOneTimeDataSet = value;
    Save();
}

} // namespace tarnvale
