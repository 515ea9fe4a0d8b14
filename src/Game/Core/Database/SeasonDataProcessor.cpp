/*
 * Keeps the season's missions and claimed rewards. Missions are sorted into a daily, weekly or
 * seasonal list by their period, and rewards are marked on a free or a premium track.
 */
#include "Game/Core/Database/SeasonDataProcessor.h"

namespace Velkor {

void MissionListData::AddMission(std::shared_ptr<SeasonMissionData> mission, int index) {
    // An index equal to the size is allowed and appends: a list of 3 takes 0 to 3.
    if (index < 0 || index > std::ssize(missions))
        throw std::out_of_range(fmt::format("No place {} in a list of {} missions", index, missions.size()));
    missions.insert(missions.begin() + index, std::move(mission));
}

void MissionListData::RemoveMission(std::string_view missionId) {
    // Null entries are skipped, and only the first mission with the id is removed.
    const auto found =
        std::ranges::find_if(missions, [&](const auto& mission) { return mission && mission->id == missionId; });
    if (found == missions.end())
        throw std::out_of_range(fmt::format("The mission \"{}\" is not listed", missionId));
    missions.erase(found);
}

void SeasonDataProcessor::RegisterMission(const std::shared_ptr<SeasonMissionData>& mission) {
    ListOf(mission->period).AddMission(mission);
}

void SeasonDataProcessor::RegisterMission(const std::shared_ptr<SeasonMissionData>& mission, int index) {
    ListOf(mission->period).AddMission(mission, index);
}

void SeasonDataProcessor::MarkRewardAsClaimed(int level, bool isPremium) {
    const std::vector<bool>& claimed = isPremium ? Data().claimedRewardsPremium : Data().claimedRewardsFree;
    // Takes the number of stored flags as the track length, so a level beyond them counts as an
    // infinite claim.
    MarkRewardAsClaimed(level, isPremium, static_cast<int>(claimed.size()));
}

void SeasonDataProcessor::MarkRewardAsClaimed(int level, bool isPremium, int trackLength) {
    SeasonData& season = Data();
    std::vector<bool>& claimed = isPremium ? season.claimedRewardsPremium : season.claimedRewardsFree;
    // The flags never shrink, so that a shorter season's table keeps what a longer one stored.
    if (std::ssize(claimed) < trackLength)
        claimed.resize(trackLength);
    // Levels count from 1. On a track of 10, level 10 sets flag 9, while level 13 stores 3 as the
    // infinite claims. That number is set, not added to, so it reflects the latest claim. Level 0
    // makes `at` throw.
    if (level > trackLength)
        (isPremium ? season.infiniteClaimsPremium : season.infiniteClaimsFree) = level - trackLength;
    else
        claimed.at(level - 1) = true;
}

// Mission lists and claimed rewards are not touched.
void SeasonDataProcessor::ClearSeasonData() {
    Data().isPremiumActive = false;
    Data().noticedSeasonId = "";
}

// The list must have been created before: `value()` throws on an empty one. Any period other than
// weekly or seasonal falls to the daily list.
MissionListData& SeasonDataProcessor::ListOf(SeasonMissionPeriodType period) {
    switch (period) {
    case SeasonMissionPeriodType::Weekly: return Data().weeklyMissions.value();
    case SeasonMissionPeriodType::Seasonal: return Data().seasonalMissions.value();
    default: return Data().dailyMissions.value();
    }
}

} // namespace Velkor
