/*
 * Sorts the registry's cards into two sets of pools by rarity, the findable and the owned, from
 * which random ids are picked. Both are rebuilt together at start and on the stage and purchase
 * signals. A pick from an empty rarity moves to a neighbouring one.
 */
#include "Game/Meta/PackSystem/CardIdProvider.h"

#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/CardSystem/CardIdentifier.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Vip/VipMembership.h"

namespace Velkor {

std::vector<std::string> CardPools::All() const {
    std::vector<std::string> all;
    for (const auto& pool : _pools)
        all.insert(all.end(), pool.begin(), pool.end());
    return all;
}

std::optional<CardRarity> CardPools::NearestWithCards(CardRarity rarity) const {
    const int wanted = static_cast<int>(rarity);
    if (wanted < 0 || wanted >= std::ssize(_pools))
        return std::nullopt;
    // Epic (1) tries 1, 0, -1, 2, 3, that is epic, common, legendary; the range check skips the
    // indexes outside the pools.
    for (const int index : {wanted, wanted - 1, wanted - 2, wanted + 1, wanted + 2})
        if (index >= 0 && index < std::ssize(_pools) && !_pools[index].empty())
            return static_cast<CardRarity>(index);
    return std::nullopt;
}

std::string CardPools::Pick(CardRarity rarity) const {
    const std::optional<CardRarity> nearest = NearestWithCards(rarity);
    return nearest ? Random::Pick(Of(*nearest)) : "none";
}

void CardIdProvider::Initialize() {
    SyncCards();
    _signalBus.Subscribe<NextStageSignal>(*this, &CardIdProvider::SyncCards);
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, &CardIdProvider::SyncCards);
}

// Looks at the rarity's own pool, because a pick from an empty one would give a card of another
// rarity.
bool CardIdProvider::IsRarityAvailable(CardRarity rarity) const {
    return (rarity != CardRarity::Epic && rarity != CardRarity::Legendary) || !_findable.Of(rarity).empty();
}

void CardIdProvider::SyncCards() {
    _findable = _owned = {};
    for (const CardConfig* card : _registry.GetAllCardsConfig()) {
        // An owned card stays findable below its unlock stage. The membership test has no such
        // exception: without it, an owned VIP card leaves both pools.
        const bool isOwned = _deckDataProcessor.Data().Cards.contains(card->id);
        if (!isOwned && _currentLevel.Stage() < card->unlockStage)
            continue;
        if (card->isVipItem && !_vipMembership.IsActive())
            continue;
        _findable.Add(card->rarity, card->id);
        if (isOwned)
            _owned.Add(card->rarity, card->id);
    }

    const auto& ownedCommon = _owned.Of(CardRarity::Common);
    // Keeps the owned pools from ever being empty, so a pick for any real rarity finds a card. The
    // count prevents a second entry, which would double its chance.
    if (!std::count(ownedCommon.begin(), ownedCommon.end(), CardIdentifier::FastTube))
        _owned.Add(CardRarity::Common, CardIdentifier::FastTube);
}

} // namespace Velkor
