#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/CardSystem/TrapConfig.h"
#include "Game/Core/CardSystem/TubeConfig.h"

namespace Velkor {

/// The card as authored, without the remote overrides. Null for an id that names no card of that family.
template <class TCard>
const TCard* FindAuthoredCard(std::string_view id) {
    const std::string path = fmt::format("{}{}", TCard::Folder, id);
    const bool exists = id.find('/') == id.npos && Runtime::Get<Resources>().Contains(path, ".json");
    return exists ? Asset<TCard>(path).Shared().get() : nullptr;
}

/// The cards of one family. Each gets its remote overrides when first asked for, and then stays as it is, at the
/// same address, for the whole run.
template <class TCard>
class CardConfigRegistry {
public:
    virtual ~CardConfigRegistry() = default;

    /// Null for an unknown id, such as a save or a remote value may hold.
    const TCard* FindCardConfig(const std::string& cardId);
    /// Throws for an unknown id.
    const TCard& GetCardConfig(const std::string& cardId);
    /// In the order of their ids.
    std::vector<const TCard*> GetAllCardsConfig();
    CardRarity FetchRarity(const std::string& cardId) { return GetCardConfig(cardId).rarity; }

    /// The total that the card pages show.
    virtual int MaxCards() const = 0;

private:
    virtual void ApplyRemoteData(TCard& config, const std::string& cardId) = 0;

    std::map<std::string, TCard> _cardConfigs;
};

extern template class CardConfigRegistry<AbilityConfig>;
extern template class CardConfigRegistry<TrapConfig>;
extern template class CardConfigRegistry<TubeConfig>;

/// Answers for all three families.
class AllCardConfigRegistry {
public:
    const CardConfig* FindCardConfig(const std::string& id);
    const CardConfig& GetCardConfig(const std::string& id);
    /// Tubes, then abilities, then traps.
    std::vector<const CardConfig*> GetAllCardsConfig();

private:
    CardConfigRegistry<TubeConfig>& _tubes = Inject();
    CardConfigRegistry<AbilityConfig>& _abilities = Inject();
    CardConfigRegistry<TrapConfig>& _traps = Inject();
};

} // namespace Velkor
