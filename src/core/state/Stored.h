#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace tarnvale {

/// The most that a stored counter is believed to hold. A handful of them still add up within an int.
inline constexpr int kLargestCount = 100'000'000;

/// One key of the preference store, with its type and default:
///
///     const StoredInt kTutorialStep{"TutorialCompleteIndex"};
///     kTutorialStep.Set(kTutorialStep.GetWithin(0, 9) + 1);
///
/// It keeps no copy of the value, and never flushes.
template <class T>
class Stored {
public:
    explicit Stored(std::string key, T fallback = {}) : key(std::move(key)), fallback(std::move(fallback)) {}

    /// The default when the key is missing, and also, with a report, when it holds the wrong type.
    T Get() const;
    /// Like `Get`, but a number outside the range is damage too.
    T GetWithin(T lowest, T highest) const requires(std::is_same_v<T, int> || std::is_same_v<T, float>);
    bool Exists() const;
    const std::string& Key() const { return key; }

    void Set(const T& value) const;
    void Delete() const;

private:
    std::string key;
    T fallback;
};

using StoredInt = Stored<int>;
using StoredFloat = Stored<float>;
using StoredText = Stored<std::string>;
/// Stored as the integer 0 or 1. Only 1 reads as true.
using StoredFlag = Stored<bool>;

/// Says, once, that the key holds something that the game can't use.
void ReportUnreadable(const std::string& key);

} // namespace tarnvale
