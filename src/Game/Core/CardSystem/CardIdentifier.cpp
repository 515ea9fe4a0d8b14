/*
 * Tells a card's family by looking for its authored file among the tubes, then the traps, then the
 * abilities. The first match wins, so an id present in two families counts as the earlier one.
 */
#include "Game/Core/CardSystem/CardIdentifier.h"

#include "Game/Core/CardSystem/CardConfigRegistry.h"

namespace Velkor::CardIdentifier {

CardType GetCardType(std::string_view id) {
    const CardConfig* card = FindAuthoredCard<TubeConfig>(id);
    card = card ? card : FindAuthoredCard<TrapConfig>(id);
    card = card ? card : FindAuthoredCard<AbilityConfig>(id);
    return card ? card->kind : CardType::Ability;
}

bool IsTubeValid(std::string_view id) {
    return FindAuthoredCard<TubeConfig>(id) != nullptr;
}

} // namespace Velkor::CardIdentifier
