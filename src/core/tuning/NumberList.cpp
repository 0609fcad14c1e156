#include "core/tuning/NumberList.h"

#include "core/tuning/TuningTable.h"

#include <charconv>
#include <cmath>

namespace tarnvale {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};

    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <class T>
std::optional<std::vector<T>> ParseList(std::string_view text) {
    std::vector<T> list;
    for (const std::string& piece : SplitList(text)) {
        const auto number = ParseNumber<T>(piece);
        if (!number)
            return std::nullopt;
        list.push_back(*number);
    }
    return list;
}

template <class T>
using Parser = std::optional<std::vector<T>> (*)(std::string_view);

template <class T>
std::vector<T> TuningList(std::string Preferences::*list, Parser<T> parse = ParseList<T>) {
    const std::string& text = Preferences::Instance().*list;
    if (auto parsed = parse(text))
        return *std::move(parsed);
    const std::string& builtIn = Preferences::Defaults().*list;
    if (text != builtIn)
        TuningEntry::Of(list).ReportUnusable();
    return parse(builtIn).value_or(std::vector<T>{});
}

} // namespace

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == ',')
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    return ParseList<int>(text);
}

std::optional<std::vector<float>> ParseFloatList(std::string_view text) {
    return ParseList<float>(text);
}

std::optional<std::vector<int>> ParseCostList(std::string_view text) {
    auto list = ParseList<int>(text);
    if (list && std::ranges::any_of(*list, [](int cost) { return cost < 0; }))
        return std::nullopt;
    return list;
}

std::vector<int> TuningInts(std::string Preferences::*list) {
    return TuningList<int>(list);
}

std::vector<float> TuningFloats(std::string Preferences::*list) {
    return TuningList<float>(list);
}

std::vector<int> TuningCosts(std::string Preferences::*list) {
    return TuningList<int>(list, ParseCostList);
}

} // namespace tarnvale
