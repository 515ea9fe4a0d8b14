/*
 * Decides which kinds of mission may be given, makes them, and turns a finished one into tokens.
 * Definitions are loaded by kind through the registry, which the checker and the factory both ask.
 * A mission's status goes one way, from ongoing through completed to claimed, and is kept in its
 * record, which `CollectReward` saves after paying.
 */
#include "Game/Meta/SeasonSystem/SeasonMission.h"
#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Meta/SeasonSystem/SeasonMissionKinds.h"
#include "Game/Meta/SeasonSystem/SeasonTokenCurrency.h"
#include "Game/Meta/Stronghold/StrongholdServices.h"

namespace Velkor {

REGISTER_ASSET(SeasonMissionDefinition, SeasonMissionDefinition::Folder)

std::string_view SeasonMissionClassName(SeasonMissionType type) {
    // In the order of the enum's values, which index it. Each name is also part of the asset's
    // path, so a changed name needs its definition renamed too.
    static constexpr std::array<std::string_view, SeasonMissionKindCount> names{
        "EarnBlobsMission",    "OpenPacksMission",      "KillEnemyMission",      "CastAbilityMission",
        "CollectCardsMission", "OpenMysteryBoxMission", "AddTrapMission",        "UpgradeTrapSpeedMission",
        "CollectTaxMission",   "TradeCardsMission",     "TransmuteCardsMission", "StrongholdCollectBlobsMission"};
    const auto index = static_cast<size_t>(type);
    if (index >= names.size())
        throw std::out_of_range(fmt::format("The mission kind {} has no class", index));
    return names[index];
}

const SeasonMissionDefinition& SeasonMissionDefinitionRegistry::GetMissionDefinition(SeasonMissionType type) {
    auto& definition = _definitions[type];
    // Loaded on first request and then kept, so the reference stays good for the missions that
    // hold it in `Definition`.
    if (!definition)
        definition = Asset<SeasonMissionDefinition>(
                         fmt::format("{}{}", SeasonMissionDefinition::Folder, SeasonMissionClassName(type)))
                         .Shared();
    return *definition;
}

bool SeasonMissionEligibilityChecker::IsEligibleForMission(SeasonMissionType type) {
    const SeasonMissionDefinition& definition = _registry.GetMissionDefinition(type);
    if (definition.needsAbility && std::ranges::none_of(_deck.Data().Cards, [](const auto& card) {
            return CardIdentifier::GetCardType(card.first) == CardType::Ability;
        }))
        return false;
    if (_currentLevel.Stage() < definition.stageRequirement)
        return false;
    // A building counts as open only once the stronghold that holds it has opened.
    if (definition.needsStrongholdBuildingAccess &&
        (_currentLevel.Stage() < _stronghold.Settings().featureUnlockStage ||
         !_buildings.CanAccessBuilding(definition.requiredBuilding)))
        return false;
    return true;
}

std::vector<SeasonMissionType> SeasonMissionEligibilityChecker::EligibleKinds() {
    std::vector<SeasonMissionType> kinds;
    for (int kind = 0; kind < SeasonMissionKindCount; ++kind)
        if (IsEligibleForMission(static_cast<SeasonMissionType>(kind)))
            kinds.push_back(static_cast<SeasonMissionType>(kind));
    return kinds;
}

void SeasonMission::UpdateStatus() {
    // Only an ongoing mission moves on, so a claimed one that is loaded with its full count cannot
    // become claimable again.
    if (MissionData && MissionData->status == SeasonMissionStatus::Ongoing && Progress.Value() >= 1)
        MissionData->status = SeasonMissionStatus::Completed;
}

void SeasonMission::CollectReward(bool multiply) {
    if (!MissionData || MissionData->status != SeasonMissionStatus::Completed)
        return;
    // Changed before the tokens are added, so that a second call, even one set off by that change,
    // pays nothing.
    MissionData->status = SeasonMissionStatus::RewardClaimed;
    // Doubled as a floating-point number and then clamped, so a large reward cannot overflow:
    // 1500000000 twice is held at 2147483647.
    _tokens.Add(ClampTo<int>(MissionData->tokenReward * (multiply ? 2.0 : 1.0)));
    _season.Process();
    _signalBus.Fire(SeasonMissionTokenClaimSignal{MissionData.get(), multiply});
}

std::shared_ptr<SeasonMission> SeasonMissionFactory::Create(SeasonMissionType type) {
    std::shared_ptr<SeasonMission> mission = CreateSeasonMission(_container, type);
    // Needed before `GenerateMissionData`, which reads the tuning from it.
    mission->Definition = &_registry.GetMissionDefinition(type);
    return mission;
}

} // namespace Velkor
