/*
 * Defines the signals for ads and attribution. The empty ones say just that something happened,
 * while the others carry their details by value.
 */
#pragma once

#include "Platform/AttributionInfo.h"

namespace Velkor {

struct AdsInitializedSignal {};
struct InterstitialAdShownSignal {};
struct InterstitialAdShownAnalyticsSignal {};
struct RewardedAdShownSignal {};
struct AudioAdShownSignal {};
struct RemoveAdsActivatedSignal {};

struct RewardedAdShownAnalyticsSignal {
    std::string Placement;
};

struct AdRewardReceivedSignal {
    std::string Placement;
};

struct AdRevenuePaidSignal {
    // Stays 0 unless the sender fills it in, as the strings below stay empty.
    double Revenue = 0;
    std::string Network;
    std::string Unit;
    std::string Placement;
    std::string Format;
};

struct AttributionInitializedSignal {};

struct AttributionUpdatedSignal {
    AttributionInfo Attribution;
};

} // namespace Velkor
