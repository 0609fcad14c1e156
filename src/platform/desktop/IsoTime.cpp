#include "platform/desktop/IsoTime.h"

#include <fmt/chrono.h>

#include <ctime>

namespace tarnvale {

using std::chrono::seconds;

std::string ToIsoTime(Moment moment) {
    const std::time_t time = std::chrono::floor<seconds>(moment).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(time));
}

std::optional<Moment> ParseIsoTime(const std::string& text) {
    std::tm parts{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts))
        return std::nullopt;
    const Moment moment{seconds(timegm(&parts))};
    // Writing it back refuses a 30 February as well as anything after the Z.
    return ToIsoTime(moment) == text ? std::optional(moment) : std::nullopt;
}

} // namespace tarnvale
