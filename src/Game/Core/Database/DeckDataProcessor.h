#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Core/CardSystem/CardType.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

class SignalBus;

struct CardData {
    std::string id;
    int level = 1;
    /// Copies held, which upgrades and trades spend.
    int owned = 0;
    CardType type = CardType::Ability;
    FIELDS(id, level, owned, type)
};

struct DeckData {
    static constexpr const char* FileName = "Deck.json";

    /// Every owned card, by its id.
    OrderedMap<std::string, CardData> Cards;
    /// Null or empty when there is none.
    std::optional<std::string> equippedAbility;
    std::string equippedTube = "basic_tube";
    std::string equippedTrap = "sawblade";
    FIELDS(Cards, equippedAbility, equippedTube, equippedTrap)
};

class DeckDataProcessor : public DataProcessor<DeckData> {
public:
    /// 1 for a card that is not owned.
    int GetCardLevel(const std::string& id);
    /// Throws for a card that is not owned.
    CardData& GetCardData(const std::string& id);
    /// Raises the level of an owned card of any kind.
    void UpgradeAbility(const std::string& id);

    /// Empty when there is none.
    std::string EquippedAbility() { return Data().equippedAbility.value_or(""); }
    void EquipAbility(std::string id) { Data().equippedAbility = std::move(id); }
    void EquipTrap(std::string id) { Data().equippedTrap = std::move(id); }
    void EquipTube(std::string id) { Data().equippedTube = std::move(id); }

    /// Each addition fires `CardCollectSignal` first. A new ability or trap is equipped if its slot is empty.
    void AddAnyCard(const std::string& id, int quantity);
    void AddCard(const std::string& id, int quantity) { Add(id, quantity, CardType::Ability); }
    void AddTrapCard(const std::string& id, int quantity) { Add(id, quantity, CardType::Trap); }
    void AddTubeCard(const std::string& id, int quantity) { Add(id, quantity, CardType::Tube); }
    /// The card stays owned, whatever is left.
    void RemoveCards(const std::string& id, int amount);

private:
    void Add(const std::string& id, int quantity, CardType type);

    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
