#pragma once

#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Meta/SeasonSystem/SeasonMission.h"

#include <set>

namespace Velkor {

class ISeasonConfigProvider;
class SeasonAccessHandler;
class SeasonMissionFactory;

class ISeasonMissionManager {
public:
    virtual ~ISeasonMissionManager() = default;

    /// The live missions of one period, in their order.
    virtual const std::vector<std::shared_ptr<SeasonMission>>& Missions() const = 0;
};

/// The missions of one period: made or reloaded the first time in a run that the season is open, and kept until the
/// next run after their period's end.
class SeasonMissionsManager : public Service, public ISeasonMissionManager {
public:
    static constexpr int MissionTypeCount = SeasonMissionKindCount;

    const std::vector<std::shared_ptr<SeasonMission>>& Missions() const override { return _missions; }
    virtual SeasonMissionPeriodType MissionPeriod() const = 0;

    /// A new set, in place of the stored one. Fewer when fewer kinds may be given.
    void GenerateMissions();
    /// Replaces that mission by one of a kind that the period lacks; keeps it when there is none.
    void RerollMission(std::string missionId);

protected:
    virtual int MissionCount() const = 0;
    virtual std::string_view IdFormat() const = 0;
    virtual uint64_t PeriodEnd() = 0;
    virtual std::optional<MissionListData>& StoredList() = 0;

    ISeasonConfigProvider& _configProvider = Inject();
    SeasonDataProcessor& _season = Inject();

private:
    void Initialize() override;
    void Dispose() override { ClearMissions(); }
    void OnSeasonAccess();
    void LoadMissions();
    /// Takes the mission out of the period's stored list, and saves.
    void RemoveMissionData(const std::string& missionId);
    std::shared_ptr<SeasonMission> CreateMission(SeasonMissionType type);
    void InitializeMission(const std::shared_ptr<SeasonMission>& mission);
    void DisposeMission(SeasonMission& mission);
    void ClearMissions();
    /// A kind that may be given and that no live mission has; none when there is no such kind.
    std::optional<SeasonMissionType> DrawKind();

    SeasonMissionFactory& _factory = Inject();
    SeasonMissionEligibilityChecker& _eligibility = Inject();
    SeasonAccessHandler& _access = Inject();
    std::vector<std::shared_ptr<SeasonMission>> _missions;
    /// Each live mission's watch on its own completion.
    std::map<const SeasonMission*, std::unique_ptr<Scope>> _completionWatches;
    std::set<const SeasonMission*> _disposed;
    bool _hasStarted = false;
};

class DailyMissionsManager : public SeasonMissionsManager {
public:
    SeasonMissionPeriodType MissionPeriod() const override { return SeasonMissionPeriodType::Daily; }

private:
    int MissionCount() const override { return 3; }
    std::string_view IdFormat() const override { return "daily_{}"; }
    uint64_t PeriodEnd() override;
    std::optional<MissionListData>& StoredList() override;
};

class WeeklyMissionsManager : public SeasonMissionsManager {
public:
    SeasonMissionPeriodType MissionPeriod() const override { return SeasonMissionPeriodType::Weekly; }

private:
    int MissionCount() const override { return 4; }
    std::string_view IdFormat() const override { return "weekly_{}"; }
    uint64_t PeriodEnd() override;
    std::optional<MissionListData>& StoredList() override;
};

class SeasonalMissionsManager : public SeasonMissionsManager {
public:
    SeasonMissionPeriodType MissionPeriod() const override { return SeasonMissionPeriodType::Seasonal; }

private:
    int MissionCount() const override { return 5; }
    std::string_view IdFormat() const override { return "seasonal_{}"; }
    uint64_t PeriodEnd() override;
    std::optional<MissionListData>& StoredList() override;
};

} // namespace Velkor
