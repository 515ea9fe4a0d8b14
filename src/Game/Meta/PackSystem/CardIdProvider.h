#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/CardSystem/CardRarity.h"

namespace Velkor {

class AllCardConfigRegistry;
class DeckDataProcessor;
class ICurrentLevel;
class IMembership;

/// Card ids by rarity.
class CardPools {
public:
    void Add(CardRarity rarity, std::string id) { _pools.at(static_cast<size_t>(rarity)).push_back(std::move(id)); }
    const std::vector<std::string>& Of(CardRarity rarity) const { return _pools.at(static_cast<size_t>(rarity)); }
    /// Common, then epic, then legendary.
    std::vector<std::string> All() const;

    /// That rarity if it has cards, else the nearest lower one that has, else the nearest higher.
    std::optional<CardRarity> NearestWithCards(CardRarity rarity) const;
    /// From the nearest pool with cards; "none" when there is none.
    std::string Pick(CardRarity rarity) const;

private:
    std::array<std::vector<std::string>, 3> _pools;
};

/// Knows which cards the player can find now, and which of those are owned. It looks again at each new stage and
/// each purchase, not when the deck changes.
class CardIdProvider : public Service {
public:
    const CardPools& FindableCards() const { return _findable; }

    std::string GetRandomCard(CardRarity rarity) const { return _findable.Pick(rarity); }
    /// The fast tube always counts as owned.
    std::string GetRandomOwnedCard(CardRarity rarity) const { return _owned.Pick(rarity); }
    /// Common always is.
    bool IsRarityAvailable(CardRarity rarity) const;
    int GetFindableCardCount() const { return static_cast<int>(GetAllUnlockedCards().size()); }
    std::vector<std::string> GetAllUnlockedCards() const { return _findable.All(); }

private:
    void Initialize() override;
    void SyncCards();

    SignalBus& _signalBus = Inject();
    ICurrentLevel& _currentLevel = Inject();
    IMembership& _vipMembership = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    AllCardConfigRegistry& _registry = Inject();
    CardPools _findable;
    CardPools _owned;
};

} // namespace Velkor
