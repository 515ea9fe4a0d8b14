#pragma once

#include "Engine/Engine.h"

namespace Velkor {

struct AbilityConfig;
class AbilityFeatureAccessHandler;
class DeckDataProcessor;
class IAbilityStatsProvider;

struct AbilityStats {
    float Radius = 0;
    /// With the card's execution time.
    float Duration = 0;
};

/// The ability that the player has brought into the level.
class AbilityController final : public Service {
public:
    /// Null in the level's first frame, and for good while none is equipped or abilities are locked.
    const Reactive<const AbilityConfig*>& CurrentAbility() const { return _currentAbility; }
    const AbilityStats& Stats() const { return _abilityStats; }

    /// Null for an id that names no ability.
    static const AbilityConfig* GetAbilityData(std::string_view id);
    void SetSelectedAbility(const AbilityConfig& config);

private:
    void Initialize() override;
    Task SelectEquippedAbility();
    void UpdateAbilityStats();

    AbilityFeatureAccessHandler& _featureAccess = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    IAbilityStatsProvider& _statsProvider = Inject();
    Reactive<const AbilityConfig*> _currentAbility{nullptr};
    AbilityStats _abilityStats;
};

} // namespace Velkor
