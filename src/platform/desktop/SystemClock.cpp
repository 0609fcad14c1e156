#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace tarnvale {

using namespace std::chrono;

Moment SystemClock::Now() const {
    return floor<Ticks>(system_clock::now());
}

minutes SystemClock::UtcOffset(Moment moment) const {
    const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
    std::tm local{};
    tzset(); // The player may have changed time zone since the launch.
    localtime_r(&time, &local);
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

} // namespace tarnvale
