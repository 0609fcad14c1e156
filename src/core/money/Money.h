#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

// clang-format off
/// The exponent of 1000 of an amount. An exponent above MAX is valid, and has no name.
enum class MoneyPrefix : int {
    EMPTY, K, M, B, T, Q,
    aa, bb, cc, dd, ee, ff, gg, hh, ii, jj, kk, ll, mm, nn, oo, pp, qq, rr, ss, tt, uu, vv, ww, xx, yy, zz,
    aaa, bbb, ccc, ddd, eee, fff, ggg, hhh, iii, jjj, kkk, lll, mmm,
    nnn, ooo, ppp, qqq, rrr, sss, ttt, uuu, vvv, www, xxx, yyy, zzz,
    MAX
};
// clang-format on

/// An amount of cash: `value` × 1000^`moneyPrefix`. Every operation leaves the mantissa below 1000 and the
/// amount finite: an overflow stops at the largest amount, and a result that is no number is 0.
struct Money {
    double value = 0;
    MoneyPrefix moneyPrefix = MoneyPrefix::EMPTY;

    Money() = default;
    explicit Money(double _value, MoneyPrefix _prefix = MoneyPrefix::EMPTY);

    /// The amount as a plain number. The narrower forms stop at the ends of their range.
    static double Purge(Money m);
    double Purge() const { return Purge(*this); }
    double ToDouble() const { return Purge(); }
    float ToFloat() const;
    int ToInt() const;

    void ResetMoney() { *this = {}; }
    /// Raises the prefix until the mantissa is below 1000. It never lowers the prefix.
    static void UpdateToConvention(Money& m);

    /// What the player reads: "300", "1.5K", "2.0aa", and past the last name "1.5e177".
    std::string ToString() const;
    /// What the store holds: {"value":12.5,"moneyPrefix":2}.
    std::string ToJson() const;
    /// The amount as it was written, not normalised. Nothing if the text is not an amount.
    static std::optional<Money> FromJson(std::string_view text);

    static Money Add(Money a, Money b) { return Money(a.Purge() + b.Purge()); }
    static Money Minus(Money a, Money b) { return Money(a.Purge() - b.Purge()); }
    static Money Multiply(Money a, Money b) { return Money(a.Purge() * b.Purge()); }
    static Money Multiply(Money a, double value) { return Money(a.Purge() * value); }
    static Money Division(Money a, double value) { return Money(a.Purge() / value); }
    static Money digit_Add(Money a, double value) { return Money(a.Purge() + value); }

    static bool Greater(Money a, Money b) { return a.Purge() > b.Purge(); }
    static bool GreaterorEqual(Money a, Money b) { return a.Purge() >= b.Purge(); }
    static bool Less(Money a, Money b) { return a.Purge() < b.Purge(); }
    /// Whether `m2` can be paid out of `m1`. The prefixes decide first, so 0.5K pays for 600.
    static bool CanMinus(Money m1, Money m2);

    friend Money operator+(Money a, Money b) { return Add(a, b); }
    friend Money operator-(Money a, Money b) { return Minus(a, b); }
    /// Scales the mantissa and keeps the prefix: 1K × 0.5 is 0.5K, where `Multiply` gives 500.
    friend Money operator*(Money a, float factor) { return Money(a.value * factor, a.moneyPrefix); }
    friend bool operator>(Money a, Money b) { return Greater(a, b); }
    friend bool operator<(Money a, Money b) { return Less(a, b); }
    /// Field by field, so 0.5K is not 500.
    bool operator==(const Money&) const = default;
};

} // namespace tarnvale
