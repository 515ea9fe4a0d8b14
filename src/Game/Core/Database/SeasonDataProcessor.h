#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Core/Database/DataProcessor.h"
#include "Game/Core/SeasonSystem/SeasonMissionData.h"

namespace Velkor {

/// The missions of one period. A running mission shares its record with this list.
struct MissionListData {
    std::vector<std::shared_ptr<SeasonMissionData>> missions;
    uint64_t endTime = 0;
    FIELDS(missions, endTime)

    void AddMission(std::shared_ptr<SeasonMissionData> mission) { missions.push_back(std::move(mission)); }
    /// Throws for an index beyond the end.
    void AddMission(std::shared_ptr<SeasonMissionData> mission, int index);
    /// Throws for an id that is not listed.
    void RemoveMission(std::string_view missionId);
};

/// Progress by mission id.
template <class T>
struct SeasonProgressMap {
    OrderedMap<std::string, T> ProgressMap;
    FIELDS(ProgressMap)

    /// A new id is added, at 0.
    T TryGetProgress(const std::string& id) { return ProgressMap[id]; }
    void SaveProgress(const std::string& id, T value) { ProgressMap[id] = value; }
    void ClearProgress(const std::string& id) { ProgressMap[id] = 0; }
};

struct SeasonData {
    static constexpr const char* FileName = "Season.json";
    static constexpr size_t TrackLength = 50;

    int level = 0;
    int ownedTokens = 0;
    std::optional<MissionListData> dailyMissions;
    std::optional<MissionListData> weeklyMissions;
    std::optional<MissionListData> seasonalMissions;
    SeasonProgressMap<int> missionProgressIntMap;
    SeasonProgressMap<LargeNumber> missionProgressLargeNumberMap;
    bool isPremiumActive = false;
    uint64_t premiumActivationTime = 0;
    /// The season whose introduction was shown.
    std::optional<std::string> noticedSeasonId;
    /// How far past the end of the track the last claim was.
    int infiniteClaimsFree = 0;
    int infiniteClaimsPremium = 0;
    std::vector<bool> claimedRewardsFree = std::vector<bool>(TrackLength);
    std::vector<bool> claimedRewardsPremium = std::vector<bool>(TrackLength);

    void Describe(auto& fields) {
        fields.omitsNulls = true;
        fields.AddAll("level, ownedTokens", level, ownedTokens);
        fields.Add("dailyMissions", dailyMissions);
        fields.Add("weeklyMissions", weeklyMissions);
        fields.Add("seasonalMissions", seasonalMissions);
        fields.Add("missionProgressIntMap", missionProgressIntMap);
        fields.Add("missionProgressLargeNumberMap", missionProgressLargeNumberMap);
        fields.Add("isPremiumActive", isPremiumActive);
        fields.Add("premiumActivationTime", premiumActivationTime);
        fields.Add("noticedSeasonId", noticedSeasonId);
        fields.Add("infiniteClaimsFree", infiniteClaimsFree);
        fields.Add("infiniteClaimsPremium", infiniteClaimsPremium);
        fields.Add("claimedRewardsFree", claimedRewardsFree);
        fields.Add("claimedRewardsPremium", claimedRewardsPremium);
    }
};

class SeasonDataProcessor : public DataProcessor<SeasonData> {
public:
    /// Adds it to the list of its period, which must exist.
    void RegisterMission(const std::shared_ptr<SeasonMissionData>& mission);
    void RegisterMission(const std::shared_ptr<SeasonMissionData>& mission, int index);
    /// Levels count from 1; those past the end of the flags are endless ones, counted from there.
    void MarkRewardAsClaimed(int level, bool isPremium);
    /// The same for a track of that length, to which the flags grow.
    void MarkRewardAsClaimed(int level, bool isPremium, int trackLength);
    /// Ends the pass and forgets the introduction; levels, missions and claims stay.
    void ClearSeasonData();

private:
    MissionListData& ListOf(SeasonMissionPeriodType period);
};

} // namespace Velkor
