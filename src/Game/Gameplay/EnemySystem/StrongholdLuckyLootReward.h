#pragma once

#include "Engine/Data/Resources.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

struct BuildingSkillDefinition;
class StrongholdDataProcessor;

/// The chance, from a skill of the bank, that a kill pays double.
class StrongholdLuckyLootReward {
public:
    bool Roll();

private:
    StrongholdDataProcessor& _strongholdDataProcessor = Inject();
    const Asset<BuildingSkillDefinition>& _skill = Inject();
};

} // namespace Velkor
