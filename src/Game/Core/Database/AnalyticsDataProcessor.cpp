/*
 * Counts what the player does, partly for the whole run of the game and partly for the current
 * stage. Each method changes or reads the live record through `Data()` or `Stage()`, and none
 * writes it to disk: the caller has to call `Process`.
 */
#include "Game/Core/Database/AnalyticsDataProcessor.h"

#include "Engine/Core/Saturating.h"

namespace Velkor {

void AnalyticsDataProcessor::AddPlaytime(float value) {
    Data().totalPlaytime += value;
    Stage().playtime += value;
}

// The result cannot be split back into indices: 1 then 12 gives "112", and so does 11 then 2.
std::string AnalyticsDataProcessor::GetUpgradePattern() {
    std::string pattern;
    for (const int index : Stage().upgradePattern)
        pattern += std::to_string(index);
    return pattern;
}

std::string AnalyticsDataProcessor::GetMostUsedAbility() {
    const std::pair<const std::string, int>* best = nullptr;
    for (const auto& usage : Stage().abilityUsageMap)
        if (!best || usage.second >= best->second)
            best = &usage;
    return best ? best->first : "";
}

void AnalyticsDataProcessor::SaveRewardedAdWatch(const std::string& placementId) {
    Increase(Stage().rwWatched);
    // A watch without a placement counts in the total alone, so the counts by placement may add up
    // to less than `rwWatched`.
    if (!placementId.empty())
        Increase(Stage().rwWatchMap[placementId]);
}

int AnalyticsDataProcessor::GetRewardedAdPlacementImpressions(const std::string& placementId) {
    const int* count = Stage().rwWatchMap.TryGet(placementId);
    return count ? *count : 0;
}

int AnalyticsDataProcessor::GetPackOpenCount(CardRarity rarity) {
    const int* count = Data().packOpenCountMap.TryGet(rarity);
    return count ? *count : 0;
}

bool AnalyticsDataProcessor::HasFiredStageEvent(const std::string& eventName) {
    return std::ranges::count(Data().firedStageStartedEvents, eventName) > 0;
}

void AnalyticsDataProcessor::MarkStageEventFired(const std::string& eventName) {
    if (!HasFiredStageEvent(eventName))
        Data().firedStageStartedEvents.push_back(eventName);
}

} // namespace Velkor
