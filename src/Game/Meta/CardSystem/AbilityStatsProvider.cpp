/*
 * Works out an ability's range, duration and cooldown in two layers. The base provider reads the
 * card's config at the player's level, and the decorator scales that result by a factor taken from
 * the ability lab's skills. The installer wraps the decorator around the bound
 * IAbilityStatsProvider, so callers of the interface get the scaled numbers without knowing of the
 * lab.
 */
#include "Game/Meta/CardSystem/AbilityStatsProvider.h"

#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Stronghold/BuildingType.h"

namespace Velkor {

float AbilityStatsProvider::GetRange(const std::string& cardId, int levelOffset) {
    return _registry.GetCardConfig(cardId).GetRangeByLevel(_deckDataProcessor.GetCardLevel(cardId) + levelOffset);
}

float AbilityStatsProvider::GetDuration(const std::string& cardId, int levelOffset) {
    return _registry.GetCardConfig(cardId).GetDurationByLevel(_deckDataProcessor.GetCardLevel(cardId) + levelOffset);
}

float AbilityStatsProvider::GetCooldown(const std::string& cardId) {
    return _registry.GetCardConfig(cardId).cooldown;
}

float AbilityStatsProviderStrongholdDecorator::GetRange(const std::string& cardId, int levelOffset) {
    // The offset goes to the card's level alone; the lab skill counts at its present level even in
    // a preview.
    return FactorOf(*_settings.rangeSkillDefinition) * _inner.GetRange(cardId, levelOffset);
}

float AbilityStatsProviderStrongholdDecorator::GetDuration(const std::string& cardId, int levelOffset) {
    return FactorOf(*_settings.durationSkillDefinition) * _inner.GetDuration(cardId, levelOffset);
}

float AbilityStatsProviderStrongholdDecorator::GetCooldown(const std::string& cardId) {
    // Dividing shortens the wait without ever reaching zero: at a factor of 1.25 a cooldown of 10
    // becomes 8.
    return _inner.GetCooldown(cardId) / FactorOf(*_settings.cooldownSkillDefinition);
}

float AbilityStatsProviderStrongholdDecorator::FactorOf(const BuildingSkillDefinition& skill) const {
    BuildingSkillData& skills = _strongholdDataProcessor.Data().GetSkillData(BuildingIdentifiers::AbilityLabBuilding);
    // The benefit is in percent and adds up linearly: 5 per level at level 3 gives 1 + 5 * 0.01 *
    // 3 = 1.15. Level 0 gives 1, which leaves the stat unchanged.
    return 1 + skill.benefitPerLevel * 0.01f * static_cast<float>(skills.GetSkillLevel(skill.Id()));
}

class StrongholdAbilityEffectsInstaller : public Installer {
public:
    AbilityStatsProviderStrongholdDecorator::Settings decoratorSettings;
    FIELDS(decoratorSettings)

private:
    void InstallBindings(Container& container) override {
        container.Decorate<IAbilityStatsProvider, AbilityStatsProviderStrongholdDecorator>().With(decoratorSettings);
    }
};

REGISTER_COMPONENT(StrongholdAbilityEffectsInstaller)

} // namespace Velkor
