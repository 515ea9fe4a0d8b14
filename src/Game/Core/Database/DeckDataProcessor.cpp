/*
 * Keeps the player's cards and what is equipped. Every addition goes through `Add`, which tells
 * listeners before it changes the deck; saving is left to the caller.
 */
#include "Game/Core/Database/DeckDataProcessor.h"

#include "Engine/Core/Saturating.h"
#include "Engine/Inject/SignalBus.h"
#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Signals/CardSignals.h"

namespace Velkor {

int DeckDataProcessor::GetCardLevel(const std::string& id) {
    const CardData* card = Data().Cards.TryGet(id);
    return card ? card->level : 1;
}

CardData& DeckDataProcessor::GetCardData(const std::string& id) {
    CardData* card = Data().Cards.TryGet(id);
    if (!card)
        throw std::out_of_range(fmt::format("The card \"{}\" is not owned", id));
    return *card;
}

// A card that is not owned is passed over in silence, unlike in `GetCardData`.
void DeckDataProcessor::UpgradeAbility(const std::string& id) {
    if (CardData* card = Data().Cards.TryGet(id))
        Increase(card->level);
}

void DeckDataProcessor::AddAnyCard(const std::string& id, int quantity) {
    Add(id, quantity, CardIdentifier::GetCardType(id));
}

void DeckDataProcessor::RemoveCards(const std::string& id, int amount) {
    if (CardData* card = Data().Cards.TryGet(id))
        Decrease(card->owned, amount);
}

void DeckDataProcessor::Add(const std::string& id, int quantity, CardType type) {
    // Listeners run while the deck still has its old count. The card is looked up only afterwards,
    // so a change they make to it is seen.
    _signalBus.Fire(CardCollectSignal{id, quantity});
    if (CardData* card = Data().Cards.TryGet(id)) {
        Increase(card->owned, quantity);
        return;
    }
    // Reached only for a card that is new to the deck; more copies never change what is equipped.
    if (type == CardType::Ability && EquippedAbility().empty())
        EquipAbility(id);
    if (type == CardType::Trap && Data().equippedTrap.empty())
        EquipTrap(id);
    Data().Cards.emplace(id, {.id = id, .owned = quantity, .type = type});
}

} // namespace Velkor
