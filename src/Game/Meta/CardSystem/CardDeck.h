#pragma once

#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Database/DeckDataProcessor.h"

namespace Velkor {

/// The player's cards of one family, and the one that is equipped.
template <class TCard>
class CardDeck {
public:
    virtual ~CardDeck() = default;

    virtual CardType Type() const = 0;
    /// Empty when there is none.
    virtual std::string SelectedCardId() const = 0;

    /// Saves at once.
    void EquipCard(std::string id) {
        Equip(std::move(id));
        _deckDataProcessor.Process();
    }

    /// Null when none is equipped, or one that this version does not know.
    const TCard* SelectedCard() const { return _cardRegistry.FindCardConfig(SelectedCardId()); }
    /// 1 when the equipped card is not owned.
    int SelectedCardLevel() const { return _deckDataProcessor.GetCardLevel(SelectedCardId()); }
    bool IsCardEquipped(const std::string& id) const { return SelectedCardId() == id; }
    /// Throws for a card that is not owned.
    const CardData& GetCardData(const std::string& id) const { return _deckDataProcessor.GetCardData(id); }

    /// As they are now, in the order in which they were found. Cards that this version does not know are left out.
    std::vector<CardData> GetAllCardData() const {
        std::vector<CardData> cards;
        for (const auto& [id, card] : _deckDataProcessor.Data().Cards)
            if (card.type == Type() && _cardRegistry.FindCardConfig(id))
                cards.push_back({id, card.level, card.owned, card.type});
        return cards;
    }

protected:
    DeckDataProcessor& _deckDataProcessor = Inject();

private:
    virtual void Equip(std::string id) = 0;

    CardConfigRegistry<TCard>& _cardRegistry = Inject();
};

// Ask the container for these as `CardDeck<AbilityConfig>` and so on.

class AbilityDeck : public CardDeck<AbilityConfig> {
    CardType Type() const override { return CardType::Ability; }
    std::string SelectedCardId() const override { return _deckDataProcessor.EquippedAbility(); }
    void Equip(std::string id) override { _deckDataProcessor.EquipAbility(std::move(id)); }
};

class TubeDeck : public CardDeck<TubeConfig> {
    CardType Type() const override { return CardType::Tube; }
    std::string SelectedCardId() const override { return _deckDataProcessor.Data().equippedTube; }
    void Equip(std::string id) override { _deckDataProcessor.EquipTube(std::move(id)); }
};

class TrapDeck : public CardDeck<TrapConfig> {
    CardType Type() const override { return CardType::Trap; }
    std::string SelectedCardId() const override { return _deckDataProcessor.Data().equippedTrap; }
    void Equip(std::string id) override { _deckDataProcessor.EquipTrap(std::move(id)); }
};

} // namespace Velkor
