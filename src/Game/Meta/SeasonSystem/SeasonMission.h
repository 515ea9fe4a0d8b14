#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"
#include "Engine/UI/Sprite.h"
#include "Game/Core/SeasonSystem/SeasonMissionData.h"
#include "Game/Core/Stronghold/BuildingType.h"

namespace Velkor {

class BuildingAccessChecker;
class DeckDataProcessor;
class ICurrentLevel;
class IStrongholdSettings;
class SeasonDataProcessor;
class SeasonTokenCurrency;

/// How a kind draws its target and its tokens for a period. Lists by period go daily, weekly, seasonal.
struct SeasonMissionTuning {
    /// One of them is drawn for each mission, and its tokens go with it.
    std::vector<int> targets;
    /// By the same draw; none: as many as the target.
    std::vector<int> tokens;
    /// By period.
    std::vector<int> targetFactors{1, 1, 1};
    /// By period; none: the target's.
    std::vector<int> tokenFactors;
    /// 0 for none.
    int targetCap = 0;
    int tokenCap = 0;
    /// By period, in place of the draw; 0 draws.
    std::vector<int> fixedTargets;
    std::vector<int> fixedTokens;
    /// By period, targets of which one is drawn, in place of `targets`.
    std::vector<std::vector<int>> periodTargets;
    /// Of a card mission: below the first a legendary card, below the second an epic one.
    std::vector<float> rarityChances;
    FIELDS(targets, tokens, targetFactors, tokenFactors, targetCap, tokenCap, fixedTargets, fixedTokens, periodTargets,
           rarityChances)
};

/// How a kind of mission looks, and when it may be given.
struct SeasonMissionDefinition {
    static constexpr const char* Folder = "SeasonMissions/";

    SeasonMissionType type{};
    Sprite icon;
    /// Takes the target, and the card's name where the kind has a card.
    std::string goal;
    /// For a target of 1, where it reads differently.
    std::string goalSingle;
    int stageRequirement = 0;
    bool needsAbility = false;
    bool needsStrongholdBuildingAccess = false;
    BuildingType requiredBuilding{};
    SeasonMissionTuning tuning;
    FIELDS(type, icon, goal, goalSingle, stageRequirement, needsAbility, needsStrongholdBuildingAccess,
           requiredBuilding, tuning)
};

/// The kinds that have a class, 0 to 11.
inline constexpr int SeasonMissionKindCount = 12;

/// The name of a kind's class, which also names its definition.
std::string_view SeasonMissionClassName(SeasonMissionType type);

class SeasonMissionDefinitionRegistry {
public:
    /// Throws for a kind without a definition.
    const SeasonMissionDefinition& GetMissionDefinition(SeasonMissionType type);

private:
    std::map<SeasonMissionType, std::shared_ptr<const SeasonMissionDefinition>> _definitions;
};

class SeasonMissionEligibilityChecker {
public:
    bool IsEligibleForMission(SeasonMissionType type);
    /// Those of 0 to 11 that may be given now.
    std::vector<SeasonMissionType> EligibleKinds();

private:
    SeasonMissionDefinitionRegistry& _registry = Inject();
    ICurrentLevel& _currentLevel = Inject();
    DeckDataProcessor& _deck = Inject();
    BuildingAccessChecker& _buildings = Inject();
    IStrongholdSettings& _stronghold = Inject();
};

/// One mission: it counts while it runs, is completed at a progress of 1, and pays its tokens when claimed.
/// Its record is shared with the season record's list, which is how its status is saved.
class SeasonMission : public Owner {
public:
    using Factory = std::function<std::shared_ptr<SeasonMission>(SeasonMissionType)>;

    ~SeasonMission() override = default;

    /// Count over target, not capped at 1.
    Reactive<float> Progress;
    std::shared_ptr<SeasonMissionData> MissionData;
    const SeasonMissionDefinition* Definition = nullptr;

    virtual std::string GetGoalString() const = 0;
    virtual std::string GetProgressString() const = 0;
    /// Reads the saved count and starts counting.
    virtual void Initialize() = 0;
    /// Stops counting; the count is not saved here.
    virtual void Dispose() { _running.Reset(); }
    /// A fresh record for this kind, which the mission takes as its own.
    virtual std::shared_ptr<SeasonMissionData> GenerateMissionData(std::string id, SeasonMissionPeriodType period) = 0;

    void UpdateStatus();
    /// Only a completed mission pays, twice its tokens when `multiply`.
    void CollectReward(bool multiply);

protected:
    /// What ends at `Dispose`.
    Scope _running{*this};
    SeasonDataProcessor& _season = Inject();
    SignalBus& _signalBus = Inject();

private:
    SeasonTokenCurrency& _tokens = Inject();
};

/// Makes the mission of a kind, with its definition.
class SeasonMissionFactory {
public:
    std::shared_ptr<SeasonMission> Create(SeasonMissionType type);

private:
    Container& _container = Inject();
    SeasonMissionDefinitionRegistry& _registry = Inject();
};

} // namespace Velkor
