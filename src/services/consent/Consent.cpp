/*
 * Works out whether the player still owes consent, from the stored answer and the device's region,
 * and stores an acceptance.
 */
#include "services/consent/Consent.h"

#include "core/tuning/Preferences.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/Platform.h"

#include <algorithm>
#include <string_view>

namespace tarnvale::Consent {
namespace {

// Matched exactly against the device's region code. Britain is listed under both UK and GB.
constexpr std::string_view kGdprZones[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                           "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                           "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK", "GB"};

} // namespace

bool IsInListedRegion() {
    return std::ranges::count(kGdprZones, Platform::Current().device.Region()) > 0;
}

bool IsOwed() {
    // Just a stored 1 counts as accepted. It is tested first, so the region is not looked up after
    // that.
    return Preferences::Instance().gdpr_accepted != 1 && IsInListedRegion();
}

void Accept() {
    Preferences::Instance().gdpr_accepted = 1;
    Preferences::Instance().Save();
}

void OpenPrivacyLink() {
    Platform::Current().device.OpenLink(Platform::Current().config.privacyUrl);
}

} // namespace tarnvale::Consent
