#include "core/state/Stored.h"

#include "core/state/ReportOnce.h"
#include "platform/Platform.h"
#include "platform/Store.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>

namespace tarnvale {
namespace {

Store& TheStore() {
    return Platform::Current().store;
}

/// Nothing if the key holds no usable T. The store answers a wrong type with whatever fallback it is given,
/// so two different fallbacks tell that apart from a value.
template <class T>
std::optional<T> Read(const std::string& key) {
    const Store& store = TheStore();
    if constexpr (std::is_same_v<T, float>) {
        const float number = store.GetFloat(key, std::numeric_limits<float>::infinity());
        return std::isfinite(number) ? std::optional(number) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        const std::string text = store.GetString(key, "");
        return text == store.GetString(key, "?") ? std::optional(text) : std::nullopt;
    } else {
        const int number = store.GetInt(key, 0);
        if (number != store.GetInt(key, 1))
            return std::nullopt;
        if constexpr (std::is_same_v<T, bool>)
            return number == 1;
        else
            return number;
    }
}

} // namespace

template <class T>
T Stored<T>::Get() const {
    if (!Exists())
        return fallback;
    if (auto value = Read<T>(key))
        return *std::move(value);
    ReportUnreadable(key);
    return fallback;
}

template <class T>
T Stored<T>::GetWithin(T lowest, T highest) const
    requires(std::is_same_v<T, int> || std::is_same_v<T, float>) {
    const T value = Get();
    if (value == fallback || (value >= lowest && value <= highest))
        return value;
    ReportUnreadable(key);
    return fallback;
}

template <class T>
bool Stored<T>::Exists() const {
    return TheStore().HasKey(key);
}

template <class T>
void Stored<T>::Set(const T& value) const {
    if constexpr (std::is_same_v<T, float>)
        TheStore().SetFloat(key, value);
    else if constexpr (std::is_same_v<T, std::string>)
        TheStore().SetString(key, value);
    else
        TheStore().SetInt(key, value);
}

template <class T>
void Stored<T>::Delete() const {
    TheStore().DeleteKey(key);
}

template class Stored<int>;
template class Stored<float>;
template class Stored<std::string>;
template class Stored<bool>;

void ReportUnreadable(const std::string& key) {
    ReportOnce(fmt::format("Could not read the stored value \"{}\"; its default is used", key));
}

} // namespace tarnvale
