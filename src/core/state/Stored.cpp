#include "core/state/Stored.h"

#include "core/state/ReportOnce.h"
#include "platform/Platform.h"
#include "platform/Store.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

Store& TheStore() {
    return Platform::Current().store;
}

} // namespace

template <class T>
T Stored<T>::Get() const {
    if constexpr (std::is_same_v<T, float>)
        return TheStore().GetFloat(key, fallback);
    else if constexpr (std::is_same_v<T, std::string>)
        return TheStore().GetString(key, fallback);
    else if constexpr (std::is_same_v<T, bool>)
        return StoredInt(key, fallback).GetWithin(0, 1) == 1;
    else
        return TheStore().GetInt(key, fallback);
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
