/*
 * Turns one paid impression into analytics events. Each network has its own entry function, which
 * sends an impression under two names and then a purchase event to the logger. The primary
 * network's impressions may also go to the social service, if that is ready and the revenue is
 * high enough.
 */
#include "services/ads/AdRevenueEvents.h"

#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "platform/PrimaryAdNetwork.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale::AdRevenueEvents {
namespace {

constexpr const char* kImpression = "ad_impression";
constexpr const char* kPurchase = "purchase_hybrid";
constexpr const char* kDollars = "USD";
/// The social network hears only of impressions that pay more than this per thousand.
constexpr double kLeastSocialEcpm = 0.001;

void SendImpression(const char* networkEvent, const AnalyticsParameters& parameters) {
    // The same parameters go out twice, once under the network's own name and once under the
    // common one.
    for (const char* name : {networkEvent, kImpression})
        Platform::Current().analytics.Send({AnalyticsService::Logger, name, parameters});
}

// The caller gives only what identifies the item. The price fields are added here to the
// function's own copy, so they are the same for both networks.
void SendPurchase(AnalyticsParameters item, const std::string& currency, float value) {
    item.insert(item.end(), {{Analytics::kCurrency, currency},
                             {Analytics::kPrice, double{value}},
                             {Analytics::kValue, double{value}},
                             {Analytics::kSuccess, "true"}});
    Platform::Current().analytics.Send({AnalyticsService::Logger, kPurchase, std::move(item)});
}

void SendToSocial(const AdInfo& ad) {
    Analytics& analytics = Platform::Current().analytics;
    // The value is sent beside the parameters, not among them, and is narrowed to a float for
    // that.
    const auto value = static_cast<float>(ad.revenue);
    analytics.Send({AnalyticsService::Social, kImpression, {}, value});
    analytics.Send({AnalyticsService::Social,
                    "fb_mobile_purchase",
                    {{"fb_num_items", std::int64_t{1}},
                     {"fb_content_type", ad.adFormat},
                     {"fb_content_id", ad.adUnitId},
                     {"fb_currency", kDollars},
                     {"fb_success", true}},
                    value});
}

} // namespace

void SendForPrimary(const AdInfo& ad) {
    SendImpression("ad_impression_max", {{"ad_platform", "AppLovin"},
                                         {"ad_source", ad.networkName},
                                         {"ad_unit_name", ad.adUnitId},
                                         {"ad_format", ad.adFormat},
                                         {Analytics::kValue, ad.revenue},
                                         {Analytics::kCurrency, kDollars}});
    SendPurchase({{Analytics::kItemId, ad.adUnitId}, {Analytics::kItemName, ad.adFormat}}, kDollars,
                 static_cast<float>(ad.revenue));
    // Either the analytics object may not exist yet or its social part may not have started. Then
    // only the logger hears of the impression.
    const bool isSocialReady = AnalyticEvents::Instance && AnalyticEvents::Instance->isFbInitialized;
    // Revenue is for one impression, so it is multiplied to compare per thousand: 0.000002 becomes
    // 0.002 and is sent, while 0.0000005 becomes 0.0005 and is not.
    if (isSocialReady && ad.revenue * 1000 > kLeastSocialEcpm)
        SendToSocial(ad);
}

// The currency comes from the caller here, whereas the primary network's events are always in
// dollars.
void SendForSecond(const std::string& adUnitId, float value, const std::string& currency) {
    SendImpression("ad_impression_admob",
                   {{Analytics::kValue, double{value}}, {Analytics::kCurrency, currency}});
    SendPurchase({{Analytics::kItemId, adUnitId}}, currency, value);
}

} // namespace tarnvale::AdRevenueEvents
