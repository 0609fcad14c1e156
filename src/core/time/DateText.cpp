#include "core/time/DateText.h"

#include "platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnvale {
namespace {

using namespace std::chrono;

constexpr double kLongestSeconds = 1e10;
constexpr Moment kLatest = sys_days{year{10000} / 1 / 1} - Ticks{1};
constexpr hours kLargestOffset{14};

// In a pattern each letter of kFieldLetters stands for one digit of a field; the rest stands for itself.
constexpr std::string_view kFieldLetters = "yMdHmsf";
constexpr std::string_view kRoundTripPattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
constexpr std::string_view kOffsetPattern = "HH:mm";
constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

enum Field { Year, Month, Day, Hour, Minute, Second, Fraction, FieldCount };
using Fields = std::array<int, FieldCount>;

std::string Write(Fields fields, std::string_view pattern) {
    std::string text(pattern);
    for (auto place = text.rbegin(); place != text.rend(); ++place) {
        if (const auto field = kFieldLetters.find(*place); field != std::string_view::npos) {
            *place = static_cast<char>('0' + fields[field] % 10);
            fields[field] /= 10;
        }
    }
    return text;
}

std::optional<Fields> Read(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size())
        return std::nullopt;
    Fields fields{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto field = kFieldLetters.find(pattern[i]);
        const bool isDigit = field != std::string_view::npos;
        if (isDigit ? text[i] < '0' || text[i] > '9' : text[i] != pattern[i])
            return std::nullopt;
        if (isDigit)
            fields[field] = fields[field] * 10 + (text[i] - '0');
    }
    if (fields[Hour] > 23 || fields[Minute] > 59 || fields[Second] > 59)
        return std::nullopt;
    return fields;
}

minutes OffsetAt(Moment moment) {
    return Platform::Current().clock.UtcOffset(std::clamp(moment, DateText::kEarliest, kLatest));
}

std::string WriteLocal(Moment moment, std::string_view pattern) {
    const minutes offset = OffsetAt(moment);
    const Moment local = std::clamp(moment, DateText::kEarliest - offset, kLatest - offset) + offset;
    const auto midnight = floor<days>(local);
    const year_month_day date{midnight};
    const hh_mm_ss time{local - midnight};
    return Write({int{date.year()}, static_cast<int>(unsigned{date.month()}),
                  static_cast<int>(unsigned{date.day()}), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                  static_cast<int>(time.subseconds().count())},
                 pattern);
}

/// The date and time as they stand in the text, as if they were UTC.
std::optional<Moment> ReadLocal(std::string_view text, std::string_view pattern) {
    const auto read = Read(text, pattern);
    if (!read)
        return std::nullopt;
    const Fields& f = *read;
    const year_month_day date = year{f[Year]} / f[Month] / f[Day];
    if (f[Year] == 0 || !date.ok())
        return std::nullopt;
    return sys_days{date} + hours{f[Hour]} + minutes{f[Minute]} + seconds{f[Second]} + Ticks{f[Fraction]};
}

std::optional<minutes> ReadOffset(std::string_view text) {
    if (text == "Z")
        return minutes{0};
    if (!text.starts_with('+') && !text.starts_with('-'))
        return std::nullopt;
    const auto fields = Read(text.substr(1), kOffsetPattern);
    if (!fields)
        return std::nullopt;
    const minutes offset = hours{(*fields)[Hour]} + minutes{(*fields)[Minute]};
    if (offset > kLargestOffset)
        return std::nullopt;
    return text.starts_with('-') ? -offset : offset;
}

} // namespace

Ticks SecondsToTicks(double seconds) {
    if (std::isnan(seconds))
        return {};
    return milliseconds{std::llround(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * 1000)};
}

double TotalSeconds(Ticks length) {
    return duration<double>{length}.count();
}

double TotalHours(Ticks length) {
    return duration<double, hours::period>{length}.count();
}

std::string DateText::RoundTrip(Moment moment) {
    const int offset = static_cast<int>(OffsetAt(moment).count());
    return fmt::format("{}{}{:02}:{:02}", WriteLocal(moment, kRoundTripPattern), offset < 0 ? '-' : '+',
                       std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<Moment> DateText::ParseRoundTrip(std::string_view text) {
    const auto local = ReadLocal(text.substr(0, kRoundTripPattern.size()), kRoundTripPattern);
    if (!local)
        return std::nullopt;
    const auto offset = ReadOffset(text.substr(kRoundTripPattern.size()));
    if (!offset)
        return std::nullopt;
    return *local - *offset;
}

std::string DateText::Default(Moment moment) {
    return WriteLocal(moment, kDefaultPattern);
}

Moment DateText::ParseDefault(std::string_view text) {
    const auto local = ReadLocal(text, kDefaultPattern);
    if (!local)
        return kEarliest;
    // The first guess can fall on the wrong side of a change to or from summer time.
    const Moment guess = *local - OffsetAt(*local);
    return *local - OffsetAt(guess);
}

} // namespace tarnvale
