#pragma once

#include <string>

namespace tarnvale {

struct AdInfo;

/// What a paid impression tells the analytics services. These reach the event logger whether or not it has
/// reported itself ready.
namespace AdRevenueEvents {

void SendForPrimary(const AdInfo& ad);
void SendForSecond(const std::string& adUnitId, float value, const std::string& currency);

} // namespace AdRevenueEvents
} // namespace tarnvale
