/*
 * Prices and carries out upgrades from two cost lists indexed by the card's current level.
 * CanUpgrade guards the paid path of UpgradeCard, which takes the payment, raises the level, saves
 * both stores and then fires the signal. Initialize has to run first: until then the lists are
 * empty and each price comes out as -1.
 */
#include "Game/Meta/CardSystem/CardUpgradeHandler.h"

#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/CardSignals.h"

namespace Velkor {

void CardCostConfig::Check() const {
    RequireAmounts(quantity, "quantity");
    RequireAmounts(gold, "gold");
}
namespace {

int CostAt(const std::vector<int>& costs, int level) {
    // With costs {0, 100, 250}, level 1 gives 100, level 2 gives 250 and level 3 gives -1.
    return level >= 0 && level < std::ssize(costs) ? costs[level] : -1;
}

} // namespace

void CardUpgradeHandler::Initialize() {
    _cardCostConfig = FetchCosts();
}

CardCostConfig CardUpgradeHandler::FetchCosts() const {
    return _remoteConfig.GetClass<CardCostConfig>(CostsKey());
}

int CardUpgradeHandler::GetUpgradeCost(int cardLevel) const {
    return CostAt(_cardCostConfig.gold, cardLevel);
}

int CardUpgradeHandler::GetQuantityCost(int cardLevel) const {
    return CostAt(_cardCostConfig.quantity, cardLevel);
}

bool CardUpgradeHandler::CanUpgrade(const std::string& cardId) const {
    const CardData* card = _deckDataProcessor.Data().Cards.TryGet(cardId);
    if (!card || card->level >= MaxLevel)
        return false;

    const int gold = GetUpgradeCost(card->level);
    const int copies = GetQuantityCost(card->level);
    // The -1 of a missing price must be ruled out first, or any balance would pass as enough for
    // it.
    return gold >= 0 && copies >= 0 && _playerDataProcessor.Gold().Value() >= gold && card->owned >= copies;
}

void CardUpgradeHandler::UpgradeCard(const std::string& id, bool forFree) {
    const CardData* card = _deckDataProcessor.Data().Cards.TryGet(id);
    if (!card || (!forFree && !CanUpgrade(id)))
        return;

    // Gold and copies are both priced before UpgradeAbility, so that they belong to the level
    // being left.
    if (!forFree)
        _playerDataProcessor.RemoveGold(GetUpgradeCost(card->level));
    // A free upgrade can get here without a price in the table; the -1 then becomes 0 and no
    // copies are taken.
    _deckDataProcessor.RemoveCards(id, std::max(GetQuantityCost(card->level), 0));
    _deckDataProcessor.UpgradeAbility(id);
    _playerDataProcessor.Process();
    _deckDataProcessor.Process();
    _signalBus.Fire(CardUpgradeSignal{id, card->level});
}

bool CardUpgradeHandler::IsAnyUpgradeAvailable() const {
    const auto& cards = _deckDataProcessor.Data().Cards;
    return std::any_of(cards.begin(), cards.end(), [this](const auto& entry) { return CanUpgrade(entry.first); });
}

} // namespace Velkor
