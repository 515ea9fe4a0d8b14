/*
 * Runs the missions of one period, with daily, weekly and seasonal variants that supply the stored
 * list and its end time. On the first access to the season, a list that has not ended is loaded;
 * otherwise a new one is drawn. A mission needs its record before it is initialized, and from then
 * on a watch on its progress disposes of it at 1. The watches and `_disposed` are keyed by the
 * mission's address, so they must be kept in step with `_missions`.
 */
#include "Game/Meta/SeasonSystem/SeasonMissionsManager.h"
#include "Engine/Core/Random.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/SeasonSystem/SeasonAccess.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"

namespace Velkor {

void SeasonMissionsManager::Initialize() {
    _access.CanAccessSeason().Subscribe(*this, [this](bool canAccess) {
        // `canAccess` is tested first, so `_hasStarted` turns only when access is really given;
        // losing and regaining it does not start the missions again.
        if (canAccess && !std::exchange(_hasStarted, true))
            OnSeasonAccess();
    });
}

void SeasonMissionsManager::OnSeasonAccess() {
    const std::optional<MissionListData>& stored = StoredList();
    if (stored && TimeUtils::GetCurrentTime() < stored->endTime)
        LoadMissions();
    else
        GenerateMissions();
}

void SeasonMissionsManager::GenerateMissions() {
    ClearMissions();
    StoredList() = MissionListData{.endTime = PeriodEnd()};

    SeasonData& season = _season.Data();
    for (int number = 1; number <= MissionCount(); ++number) {
        // Kinds already in `_missions` are left out of the draw, so no kind comes twice in a list,
        // and the list ends early when the kinds run out.
        const std::optional<SeasonMissionType> kind = DrawKind();
        if (!kind)
            break;
        const std::string id = fmt::format(fmt::runtime(IdFormat()), number);
        // Ids are made from the number and come back in the next period: without clearing, a new
        // mission would start at the count that the old one left.
        season.missionProgressIntMap.ClearProgress(id);
        season.missionProgressLargeNumberMap.ClearProgress(id);

        std::shared_ptr<SeasonMission> mission = CreateMission(*kind);
        mission->GenerateMissionData(id, MissionPeriod());
        InitializeMission(mission);
        _missions.push_back(mission);
        _season.RegisterMission(mission->MissionData);
    }
    _season.Process();
}

void SeasonMissionsManager::LoadMissions() {
    ClearMissions();
    for (const std::shared_ptr<SeasonMissionData>& data : StoredList()->missions) {
        // Only generation writes the lists, so a kind without a class can only come from a damaged file.
        if (!data || static_cast<unsigned>(data->type) >= SeasonMissionKindCount)
            continue;
        std::shared_ptr<SeasonMission> mission = CreateMission(data->type);
        mission->MissionData = data;
        InitializeMission(mission);
        _missions.push_back(mission);
    }
}

// The id is taken by value, since it is still needed after the old mission, whose record may be
// where the caller read it, has been let go.
void SeasonMissionsManager::RerollMission(std::string missionId) {
    const auto found = std::ranges::find_if(
        _missions, [&](const auto& mission) { return mission->MissionData && mission->MissionData->id == missionId; });
    if (found == _missions.end() || !StoredList())
        return;
    // Drawn before anything is taken away, so that with no kind to spare the old mission stays.
    const std::optional<SeasonMissionType> kind = DrawKind();
    if (!kind)
        return;
    const auto position = static_cast<int>(found - _missions.begin());
    RemoveMissionData(missionId);

    SeasonData& season = _season.Data();
    season.missionProgressIntMap.ClearProgress(missionId);
    season.missionProgressLargeNumberMap.ClearProgress(missionId);
    DisposeMission(**found);

    std::shared_ptr<SeasonMission> mission = CreateMission(*kind);
    _missions[position] = mission;
    mission->GenerateMissionData(missionId, MissionPeriod());
    InitializeMission(mission);
    // The stored list can be shorter than `_missions`, as `RemoveMissionData` takes out only the
    // record: with position 2 and one record left, the position passed is 1.
    _season.RegisterMission(mission->MissionData, std::min(position, static_cast<int>(StoredList()->missions.size())));
    _season.Process();
}

void SeasonMissionsManager::RemoveMissionData(const std::string& missionId) {
    StoredList()->RemoveMission(missionId);
    _season.Process();
}

std::optional<SeasonMissionType> SeasonMissionsManager::DrawKind() {
    std::vector<SeasonMissionType> kinds = _eligibility.EligibleKinds();
    // During a reroll the old mission is still in `_missions`, so its own kind is left out too and
    // the new one always differs.
    std::erase_if(kinds, [this](SeasonMissionType kind) {
        return std::ranges::any_of(_missions, [kind](const auto& mission) {
            return mission->MissionData && mission->MissionData->type == kind;
        });
    });
    if (kinds.empty())
        return std::nullopt;
    return Random::Pick(kinds);
}

std::shared_ptr<SeasonMission> SeasonMissionsManager::CreateMission(SeasonMissionType type) {
    return _factory.Create(type);
}

void SeasonMissionsManager::InitializeMission(const std::shared_ptr<SeasonMission>& mission) {
    // `_disposed` holds plain addresses, and a new mission may get that of one freed after a
    // reroll; left in, it would keep this mission from being disposed of.
    _disposed.erase(mission.get());
    mission->Initialize();
    mission->UpdateStatus();
    // Already at its target, as when a finished one is loaded: it stops listening and needs no
    // watch, but stays in `_missions`.
    if (mission->Progress.Value() >= 1) {
        DisposeMission(*mission);
        return;
    }
    auto& watch = _completionWatches[mission.get()] = std::make_unique<Scope>(*this);
    SeasonMission* completing = mission.get();
    mission->Progress.Subscribe(*watch, [this, completing](float progress) {
        if (progress >= 1)
            DisposeMission(*completing);
    });
}

void SeasonMissionsManager::DisposeMission(SeasonMission& mission) {
    if (!_disposed.insert(&mission).second)
        return;
    mission.Dispose();
    // Ended, not erased: this may run inside the watch's own handler.
    if (const auto watch = _completionWatches.find(&mission); watch != _completionWatches.end())
        watch->second->Reset();
}

void SeasonMissionsManager::ClearMissions() {
    // Stopped before they are let go, so that none goes on counting for a list that has been
    // replaced.
    for (const std::shared_ptr<SeasonMission>& mission : _missions)
        DisposeMission(*mission);
    _missions.clear();
    _completionWatches.clear();
    _disposed.clear();
}

uint64_t DailyMissionsManager::PeriodEnd() {
    return TimeUtils::GetNextDayMorning();
}

std::optional<MissionListData>& DailyMissionsManager::StoredList() {
    return _season.Data().dailyMissions;
}

uint64_t WeeklyMissionsManager::PeriodEnd() {
    // 144 hours are 6 days, added to the end that a daily list made now would have.
    return TimeUtils::GetNextDayMorning() + TimeUtils::Hours(144);
}

std::optional<MissionListData>& WeeklyMissionsManager::StoredList() {
    return _season.Data().weeklyMissions;
}

uint64_t SeasonalMissionsManager::PeriodEnd() {
    return _configProvider.Config().endDate;
}

std::optional<MissionListData>& SeasonalMissionsManager::StoredList() {
    return _season.Data().seasonalMissions;
}

} // namespace Velkor
