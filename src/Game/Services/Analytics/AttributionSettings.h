#pragma once

#include "Engine/Data/Codecs.h"
#include "Platform/Attribution.h"

namespace Velkor {

enum class AttributionStageEventType { Started, Achieved, Complete };

/// Sent once per player, at a point of one stage.
struct AttributionStageEvent {
    int stage = 0;
    AttributionStageEventType type = AttributionStageEventType::Started;
    /// Stage progress percent (0-100). Only used by Achieved events.
    int percent = 0;
    /// The key under which it is remembered as sent.
    std::string eventName;
    std::string token;
    FIELDS(stage, type, percent, eventName, token)

    /// From a name such as "stage3_started", "stage12_achieved50" or "stage4_complete".
    static std::optional<AttributionStageEvent> TryCreate(std::string_view eventName, std::string_view token);
    bool IsSameSlot(const AttributionStageEvent& other) const;
};

/// Sent on moving on from that stage.
struct AttributionLevelEvent {
    int level = 0;
    std::string key;
    FIELDS(level, key)
};

/// Every token and key is issued by the attribution service, for one platform.
struct AttributionSettings {
    static constexpr const char* Path = "Settings/Attribution";

    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    std::string appToken;
    /// For 10, 8, 6 and 4 interstitials in one run, each with two rewarded ads.
    std::string adImpression1Key;
    std::string adImpression2Key;
    std::string adImpression3Key;
    std::string adImpression4Key;
    std::vector<AttributionLevelEvent> levelEvents;
    std::vector<AttributionStageEvent> stageEvents;
    FIELDS(environment, appToken, adImpression1Key, adImpression2Key, adImpression3Key, adImpression4Key, levelEvents,
           stageEvents)
};

} // namespace Velkor
