/*
 * Wraps the trap and speed prices and lowers them by a skill of the bank building, traps by
 * subtraction and speed by division.
 */
#include "Game/Gameplay/Upgrades/StrongholdCostDecorators.h"

#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Stronghold/BuildingSkillDefinition.h"
#include "Game/Core/Stronghold/BuildingType.h"

namespace Velkor {
namespace {

float Reduction(StrongholdData& stronghold, const BuildingSkillDefinition& skill) {
    const int level = stronghold.GetSkillData(BuildingIdentifiers::BankBuilding).GetSkillLevel(skill.Id());
    // The benefit is in percent: 5 per level at level 4 gives 0.2.
    return skill.benefitPerLevel * static_cast<float>(level) / 100;
}

} // namespace

LargeNumber StrongholdTrapCostDecorator::GetTrapCost() {
    // A reduction of 0.2 turns 100 into 80. From 1 upward the price stays at zero and never
    // becomes negative.
    const float share = std::max(0.0f, 1 - Reduction(_strongholdDataProcessor.Data(), _skillDefinition));
    return LargeNumber::Round(_inner.GetTrapCost() * share);
}

LargeNumber StrongholdSpeedCostDecorator::GetSpeedCost() {
    // A reduction of 0.2 turns 100 into about 83.3. Dividing means that even a large reduction
    // leaves part of the price.
    return _inner.GetSpeedCost() / (1 + Reduction(_strongholdDataProcessor.Data(), _skillDefinition));
}

} // namespace Velkor
