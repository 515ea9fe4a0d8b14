/*
 * Declares one interface for ability stats, a provider that reads them from the card configs, and
 * a decorator that wraps another provider of the same interface. Both implementations look up the
 * player's levels at each call, so an upgrade shows in the next answer with nothing to refresh.
 */
#pragma once

#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Stronghold/BuildingSkillDefinition.h"

namespace Velkor {

class DeckDataProcessor;
class StrongholdDataProcessor;

/// An ability's numbers for this player. `levelOffset` 1 asks what the next upgrade would give.
class IAbilityStatsProvider {
public:
    virtual ~IAbilityStatsProvider() = default;

    // The offset is added to the card's current level: a card at level 4 asked with 1 is read at
    // level 5, and 0 gives the present value.
    virtual float GetRange(const std::string& cardId, int levelOffset) = 0;
    virtual float GetDuration(const std::string& cardId, int levelOffset) = 0;
    // Takes no offset, because a card has a single cooldown that its level does not change.
    virtual float GetCooldown(const std::string& cardId) = 0;
};

/// A card that is not owned counts as level 1.
class AbilityStatsProvider : public IAbilityStatsProvider {
public:
    float GetRange(const std::string& cardId, int levelOffset) override;
    float GetDuration(const std::string& cardId, int levelOffset) override;
    float GetCooldown(const std::string& cardId) override;

private:
    DeckDataProcessor& _deckDataProcessor = Inject();
    CardConfigRegistry<AbilityConfig>& _registry = Inject();
};

/// Adds the skills of the stronghold's ability lab.
class AbilityStatsProviderStrongholdDecorator : public IAbilityStatsProvider {
public:
    struct Settings {
        // One skill for each stat. All three must be assigned, as the decorator dereferences the
        // matching one whenever a stat is asked for.
        Asset<BuildingSkillDefinition> rangeSkillDefinition;
        Asset<BuildingSkillDefinition> durationSkillDefinition;
        Asset<BuildingSkillDefinition> cooldownSkillDefinition;
        FIELDS(rangeSkillDefinition, durationSkillDefinition, cooldownSkillDefinition)
    };

    float GetRange(const std::string& cardId, int levelOffset) override;
    float GetDuration(const std::string& cardId, int levelOffset) override;
    float GetCooldown(const std::string& cardId) override;

private:
    // One plus the skill's total benefit as a fraction. Range and duration are multiplied by it,
    // while the cooldown is divided by it.
    float FactorOf(const BuildingSkillDefinition& skill) const;

    IAbilityStatsProvider& _inner = Inject();
    StrongholdDataProcessor& _strongholdDataProcessor = Inject();
    const Settings& _settings = Inject();
};

} // namespace Velkor
