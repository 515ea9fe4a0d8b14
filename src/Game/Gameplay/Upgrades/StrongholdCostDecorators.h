#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/Upgrades/UpgradeCostProviders.h"

namespace Velkor {

class StrongholdDataProcessor;
struct BuildingSkillDefinition;

// Each lowers a price by the skill of the stronghold's bank that it is given.

class StrongholdTrapCostDecorator final : public ITrapUpgradeCostProvider {
public:
    LargeNumber GetTrapCost() override;

private:
    ITrapUpgradeCostProvider& _inner = Inject();
    StrongholdDataProcessor& _strongholdDataProcessor = Inject();
    const BuildingSkillDefinition& _skillDefinition = Inject();
};

class StrongholdSpeedCostDecorator final : public ISpeedUpgradeCostProvider {
public:
    LargeNumber GetSpeedCost() override;

private:
    ISpeedUpgradeCostProvider& _inner = Inject();
    StrongholdDataProcessor& _strongholdDataProcessor = Inject();
    const BuildingSkillDefinition& _skillDefinition = Inject();
};

} // namespace Velkor
