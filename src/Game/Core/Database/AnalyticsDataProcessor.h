#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Saturating.h"
#include "Game/Core/CardSystem/CardRarity.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

/// What the player has done in one stage.
struct LevelProgressionData {
    int level = 1;
    int sessions = 0;
    float playtime = 0;
    OrderedMap<std::string, int> abilityUsageMap;
    /// The in-level upgrades, in the order bought.
    std::vector<int> upgradePattern;
    /// Interstitial and rewarded ads.
    int intWatched = 0;
    int rwWatched = 0;
    /// Rewarded ads by placement.
    OrderedMap<std::string, int> rwWatchMap;
    FIELDS(level, sessions, playtime, abilityUsageMap, upgradePattern, intWatched, rwWatched, rwWatchMap)
};

struct AnalyticsData {
    static constexpr const char* FileName = "Analytics.json";

    float totalPlaytime = 0;
    OrderedMap<CardRarity, int> packOpenCountMap;
    /// Attribution events of any kind that are sent once per install.
    std::vector<std::string> firedStageStartedEvents;
    LevelProgressionData currentLevelProgression;
    FIELDS(totalPlaytime, packOpenCountMap, firedStageStartedEvents, currentLevelProgression)
};

class AnalyticsDataProcessor : public DataProcessor<AnalyticsData> {
public:
    void ResetLevelProgression(int newLevel) { Stage() = {.level = newLevel}; }
    void AddPlaytime(float value);
    void IncrementSession() { Increase(Stage().sessions); }

    void SaveUpgradeToPattern(int index) { Stage().upgradePattern.push_back(index); }
    /// The indices with nothing between them, as in "021".
    std::string GetUpgradePattern();

    void SaveAbilityCast(const std::string& id) { Increase(Stage().abilityUsageMap[id]); }
    /// Of equals, the one that was first cast last. Empty when none was cast.
    std::string GetMostUsedAbility();

    void SaveRewardedAdWatch(const std::string& placementId);
    int GetRewardedAdPlacementImpressions(const std::string& placementId);
    void SaveInterstitialWatch() { Increase(Stage().intWatched); }

    void SavePackOpen(CardRarity rarity) { Increase(Data().packOpenCountMap[rarity]); }
    int GetPackOpenCount(CardRarity rarity);

    bool HasFiredStageEvent(const std::string& eventName);
    void MarkStageEventFired(const std::string& eventName);

private:
    LevelProgressionData& Stage() { return Data().currentLevelProgression; }
};

} // namespace Velkor
