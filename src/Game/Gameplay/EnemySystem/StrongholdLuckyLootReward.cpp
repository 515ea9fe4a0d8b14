/*
 * Rolls afresh on each call against a chance that grows with the skill's level; without a skill,
 * or at level 0, it always fails.
 */
#include "Game/Gameplay/EnemySystem/StrongholdLuckyLootReward.h"

#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Stronghold/BuildingSkillDefinition.h"
#include "Game/Core/Stronghold/BuildingType.h"

namespace Velkor {

bool StrongholdLuckyLootReward::Roll() {
    if (!_skill)
        return false;
    const int level =
        _strongholdDataProcessor.Data().GetSkillData(BuildingIdentifiers::BankBuilding).GetSkillLevel(_skill->Id());
    // The benefit is in percent: 5 per level at level 4 gives 20 / 100, a chance of 0.2.
    return level > 0 && Random::Value() < _skill->benefitPerLevel * static_cast<float>(level) / 100;
}

} // namespace Velkor
