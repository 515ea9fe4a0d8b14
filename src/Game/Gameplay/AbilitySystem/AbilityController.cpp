/*
 * Picks the equipped ability a frame after the start, if abilities are unlocked, and publishes it
 * through a reactive value. The stats are worked out anew with each selection.
 */
#include "Game/Gameplay/AbilitySystem/AbilityController.h"

#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Meta/CardSystem/AbilityStatsProvider.h"
#include "Game/Meta/CardSystem/FeatureAccess.h"

namespace Velkor {

const AbilityConfig* AbilityController::GetAbilityData(std::string_view id) {
    return FindAuthoredCard<AbilityConfig>(id);
}

void AbilityController::SetSelectedAbility(const AbilityConfig& config) {
    _currentAbility.Set(&config);
    // Reads the value just set, so it must follow Set.
    UpdateAbilityStats();
}

void AbilityController::Initialize() {
    if (_featureAccess.IsFeatureUnlocked())
        SelectEquippedAbility();
}

Task AbilityController::SelectEquippedAbility() {
    // By then a saved session has been restored, whatever the order of the installers.
    co_await NextFrame();
    if (const AbilityConfig* config = GetAbilityData(_deckDataProcessor.EquippedAbility()))
        SetSelectedAbility(*config);
}

void AbilityController::UpdateAbilityStats() {
    const AbilityConfig& config = *_currentAbility.Value();
    _abilityStats.Radius = _statsProvider.GetRange(config.id, 0);
    // The card's execution time is added on top: 4 s from the provider and 1 s on the card give 5.
    _abilityStats.Duration = _statsProvider.GetDuration(config.id, 0) + static_cast<float>(config.executionDuration);
}

} // namespace Velkor
