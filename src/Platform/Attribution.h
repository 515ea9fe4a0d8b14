#pragma once

#include "Engine/Core/Event.h"
#include "Platform/AttributionInfo.h"

namespace Velkor {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// The service that tells which campaign brought a player, and hears what came of it.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(std::string_view appToken, AttributionEnvironment environment,
                       Callback<AttributionInfo> onAttributionChanged) = 0;
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    /// Answers in a later frame.
    virtual void RequestDeviceId(Callback<std::string> onAnswer) = 0;
};

} // namespace Velkor
