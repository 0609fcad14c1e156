/*
 * Keeps cash amounts as a mantissa and a power of 1000, and turns them into plain numbers, display
 * text and JSON. The constructor normalises through `UpdateToConvention`, and arithmetic goes
 * through it too, so results are finite. `FromJson` fills the fields directly instead, which is
 * why `Expand` may meet amounts that overflow and `Purge` has to clamp them.
 */
#include "core/money/Money.h"

#include "core/text/NumberText.h"
#include "engine/math/Math.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnvale {
namespace {

constexpr double kStep = 1000;
constexpr double kLargest = std::numeric_limits<double>::max();
/// The prefix of the largest amount.
constexpr int kTopExponent = 102;

constexpr const char* kValueMember = "value";
constexpr const char* kPrefixMember = "moneyPrefix";

constexpr int Exponent(MoneyPrefix prefix) {
    return static_cast<int>(prefix);
}

/// May be infinite. It multiplies step by step because a power function rounds differently from one
/// library to the next.
double Expand(Money m) {
    double amount = m.value;
    // 2.5M takes two steps to 2,500,000. The loop stops early at 0 or infinity, where further
    // steps change nothing.
    for (int steps = Exponent(m.moneyPrefix); steps > 0 && amount != 0 && std::isfinite(amount); --steps)
        amount *= kStep;
    return amount;
}

// Tests run from the highest range down, and the letter is the distance from the first name of the
// range: `cc` is 2 past `aa`, hence "cc". The prefix must be at least K, or the last index would
// be negative.
std::string Name(MoneyPrefix prefix) {
    const auto letter = [prefix](MoneyPrefix first) {
        return static_cast<char>('a' + Exponent(prefix) - Exponent(first));
    };
    if (prefix > MoneyPrefix::MAX)
        return fmt::format("e{}", 3LL * Exponent(prefix));
    if (prefix == MoneyPrefix::MAX)
        return "MAX";
    if (prefix >= MoneyPrefix::aaa)
        return std::string(3, letter(MoneyPrefix::aaa));
    if (prefix >= MoneyPrefix::aa)
        return std::string(2, letter(MoneyPrefix::aa));
    return std::string(1, "KMBTQ"[Exponent(prefix) - Exponent(MoneyPrefix::K)]);
}

} // namespace

Money::Money(double _value, MoneyPrefix _prefix) : value(_value), moneyPrefix(_prefix) {
    UpdateToConvention(*this);
}

double Money::Purge(Money m) {
    return std::clamp(Expand(m), -kLargest, kLargest);
}

float Money::ToFloat() const {
    // Converting a double beyond the range of float is undefined, so it is clamped first.
    constexpr double kLargestFloat = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(Purge(), -kLargestFloat, kLargestFloat));
}

int Money::ToInt() const {
    return SaturateToInt(Purge());
}

void Money::UpdateToConvention(Money& m) {
    // This has to precede the loop, because dividing infinity by 1000 never brings it below 1000.
    // An infinite amount becomes the largest one with its sign kept.
    if (const double amount = Expand(m); !std::isfinite(amount)) {
        m.value = std::isnan(amount) ? 0 : std::copysign(kLargest, amount);
        m.moneyPrefix = MoneyPrefix::EMPTY;
    }
    // 1,234,567 becomes 1.234567M after two rounds. Negative mantissas do not enter the loop, so
    // -5000 keeps its prefix.
    while (m.value >= kStep) {
        m.value /= kStep;
        m.moneyPrefix = MoneyPrefix{Exponent(m.moneyPrefix) + 1};
    }
}

std::string Money::ToString() const {
    if (moneyPrefix <= MoneyPrefix::EMPTY)
        return FixedText(value, 0);
    return FixedText(value, 1) + Name(moneyPrefix);
}

std::string Money::ToJson() const {
    return nlohmann::ordered_json{{kValueMember, value}, {kPrefixMember, Exponent(moneyPrefix)}}.dump();
}

std::optional<Money> Money::FromJson(std::string_view text) {
    // Text that does not parse yields a discarded value, which is no object and so is turned away
    // below.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object())
        return std::nullopt;
    // Unsigned, so that a missing prefix passes the same type check as a stored one. A missing
    // member counts as 0.
    const nlohmann::json zero = 0u;
    const auto& mantissa = json.contains(kValueMember) ? json[kValueMember] : zero;
    const auto& exponent = json.contains(kPrefixMember) ? json[kPrefixMember] : zero;
    // Compared as a double, so a huge exponent is rejected before it is narrowed to int.
    if (!mantissa.is_number() || !exponent.is_number_unsigned() || exponent.get<double>() > kTopExponent)
        return std::nullopt;

    Money amount;
    amount.value = mantissa.get<double>();
    amount.moneyPrefix = MoneyPrefix{exponent.get<int>()};
    return amount;
}

bool Money::CanMinus(Money m1, Money m2) {
    // A negative balance pays for nothing, not even a price of 0.
    if (m1.value < 0)
        return false;
    if (m1.moneyPrefix != m2.moneyPrefix)
        return m1.moneyPrefix > m2.moneyPrefix;
    return m1.value >= m2.value;
}

} // namespace tarnvale
