/*
 * Puts the deck in order at start-up so that other code can rely on a basic tube and a valid
 * equipped tube, and gives the first trap once the stronghold can be entered.
 */
#include "Game/Meta/CardSystem/StarterCards.h"

#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"

namespace Velkor {

void TubeDeckFixer::Initialize() {
    const DeckData& deck = _deckDataProcessor.Data();
    if (!CardIdentifier::IsTubeValid(deck.equippedTube))
        _deckDataProcessor.EquipTube(CardIdentifier::BasicTube);
    if (!deck.Cards.contains(CardIdentifier::BasicTube)) {
        _deckDataProcessor.AddTubeCard(CardIdentifier::BasicTube, 1);
        // Owned is the count that upgrades spend, so the basic tube is given with no copies to put
        // towards one.
        _deckDataProcessor.GetCardData(CardIdentifier::BasicTube).owned = 0;
    }
    _deckDataProcessor.Process();
}

void InitialTrapCardUnlocker::Initialize() {
    // One trap of any kind is enough, equipped or not; no subscription is made then.
    for (const auto& [id, card] : _deckDataProcessor.Data().Cards)
        if (CardIdentifier::GetCardType(id) == CardType::Trap)
            return;

    _strongholdAccess.CanAccess().Subscribe(*this, [this](bool canAccess) {
        if (!canAccess)
            return;
        _deckDataProcessor.AddTrapCard(CardIdentifier::Sawblade, 1);
        _deckDataProcessor.EquipTrap(CardIdentifier::Sawblade);
        _deckDataProcessor.Process();
    });
}

} // namespace Velkor
