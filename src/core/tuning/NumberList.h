#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Comma-separated lists, such as "15,30,45". They read the same under any locale.
namespace tarnvale {

class Preferences;

/// The pieces between the commas, as they stand. An empty text is one empty piece.
std::vector<std::string> SplitList(std::string_view text);
/// Spaces around the number and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);

/// One bad piece rejects the whole list, so a list that parses is never empty.
std::optional<std::vector<int>> ParseIntList(std::string_view text);
std::optional<std::vector<float>> ParseFloatList(std::string_view text);
/// A list of what the player pays, or of what sets it. A piece below 0 rejects it too.
std::optional<std::vector<int>> ParseCostList(std::string_view text);

/// Parses a tuning list: `TuningInts(&Preferences::process_buy_amount)`. One that doesn't parse is reported
/// and the built-in default is used, so the result is empty only where that default is an empty text.
std::vector<int> TuningInts(std::string Preferences::*list);
std::vector<float> TuningFloats(std::string Preferences::*list);
/// `TuningInts` for a list of costs, which `ParseCostList` reads.
std::vector<int> TuningCosts(std::string Preferences::*list);

/// The entry at `index`, or the nearest one that exists; `whenEmpty` if none does.
template <class T>
T ClampedEntry(const std::vector<T>& list, int index, const T& whenEmpty = {}) {
    return list.empty() ? whenEmpty : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

} // namespace tarnvale
