/*
 * Describes the saved state of the stronghold: its buildings, their timed actions and skills, the
 * last trade, the gathered blobs and the brick bonus. Three maps share the building id as their
 * key, and the getters create an entry on first access, so a building needs no set-up before it is
 * used. The processor adds nothing to its base; the work is done on the record itself.
 */
#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct BuildingData {
    int xp = 0;
    int level = 1;
    // Start and duration are both 0 while no upgrade is recorded. ClearUpgradeData returns to that
    // state and leaves xp and level alone.
    uint64_t upgradeStartTime = 0;
    uint64_t upgradeDuration = 0;
    // True by default, so an entry that a mere lookup has added does not pass for a finished
    // building.
    bool isNotBuilt = true;
    FIELDS(xp, level, upgradeStartTime, upgradeDuration, isNotBuilt)

    void ClearUpgradeData() { upgradeStartTime = upgradeDuration = 0; }
};

struct BuildingActionData {
    bool isOngoing = false;
    uint64_t startTime = 0;
    uint64_t duration = 0;
    FIELDS(isOngoing, startTime, duration)

    void Clear() { *this = {}; }
};

struct BuildingSkillData {
    /// Not yet spent.
    int skillPoints = 0;
    OrderedMap<std::string, int> skillLevels;
    FIELDS(skillPoints, skillLevels)

    /// A new skill is added, at level 0.
    int GetSkillLevel(const std::string& skillId) { return skillLevels[skillId]; }
};

struct TradeCardData {
    /// Null in a new one.
    std::optional<std::string> cardId;
    int quantity = 0;
    FIELDS(cardId, quantity)
};

// Both cards are null until a trade is recorded. Clear assigns a fresh value, so the two become
// null together.
struct TradeActionCardData {
    std::optional<TradeCardData> lastActionOwnedCard;
    std::optional<TradeCardData> lastActionTargetCard;
    FIELDS(lastActionOwnedCard, lastActionTargetCard)

    void Clear() { *this = {}; }
};

/// What has gathered in the town hall.
struct BlobsLootData {
    int blobsAccumulated = 0;
    int blobsCap = 0;
    uint64_t lastBlobsCalculationTime = 0;
    FIELDS(blobsAccumulated, blobsCap, lastBlobsCalculationTime)
};

struct BricksBonusData {
    bool isBonusActive = false;
    int bricksAmount = 0;
    uint64_t endTime = 0;
    uint64_t nextShowTime = 0;
    FIELDS(isBonusActive, bricksAmount, endTime, nextShowTime)
};

struct StrongholdData {
    static constexpr const char* FileName = "Stronghold.json";

    uint64_t lastRaidCheckTime = 0;
    uint64_t weatherStartTime = 0;
    OrderedMap<std::string, BuildingData> BuildingDataMap;
    OrderedMap<std::string, BuildingActionData> buildingActionDataMap;
    // The three maps fill independently: an id can be present in one and still missing from the
    // others.
    OrderedMap<std::string, BuildingSkillData> buildingSkillDataMap;
    TradeActionCardData tradeActionCardData;
    BlobsLootData blobsLootData;
    BricksBonusData bricksBonusData;
    FIELDS(lastRaidCheckTime, weatherStartTime, BuildingDataMap, buildingActionDataMap, buildingSkillDataMap,
           tradeActionCardData, blobsLootData, bricksBonusData)

    /// Each adds the building's entry if it is missing.
    BuildingData& GetBuildingData(const std::string& buildingId) { return BuildingDataMap[buildingId]; }
    // Returns a reference into the map, so a caller that keeps it as a reference changes the
    // record directly, while a copy changes nothing.
    BuildingActionData& GetActionData(const std::string& buildingId) { return buildingActionDataMap[buildingId]; }
    BuildingSkillData& GetSkillData(const std::string& buildingId) { return buildingSkillDataMap[buildingId]; }
};

class StrongholdDataProcessor : public DataProcessor<StrongholdData> {};

} // namespace Velkor
