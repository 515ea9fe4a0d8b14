/*
 * Finds cards by id and keeps one adjusted copy of each. A family's registry looks in its cache
 * first, then copies the authored card and applies the remote data to the copy. The registry for
 * all families picks one of the three by the card's type and passes the id on, so both kinds of
 * lookup end in the same cached objects.
 */
#include "Game/Core/CardSystem/CardConfigRegistry.h"

#include "Game/Core/CardSystem/CardIdentifier.h"

namespace Velkor {
namespace {

// Turns the null of a failed find into an exception that names the id.
template <class TCard>
const TCard& Known(const TCard* config, const std::string& id) {
    if (!config)
        throw std::out_of_range(fmt::format("There is no card \"{}\"", id));
    return *config;
}

} // namespace

template <class TCard>
const TCard* CardConfigRegistry<TCard>::FindCardConfig(const std::string& cardId) {
    if (const auto cached = _cardConfigs.find(cardId); cached != _cardConfigs.end())
        return &cached->second;

    const TCard* authored = FindAuthoredCard<TCard>(cardId);
    if (!authored)
        return nullptr;
    // The authored card is shared and const, so the overrides go to a copy. Map nodes do not move
    // when others are added, which keeps pointers handed out earlier valid.
    TCard& config = _cardConfigs[cardId] = *authored;
    ApplyRemoteData(config, cardId);
    return &config;
}

template <class TCard>
const TCard& CardConfigRegistry<TCard>::GetCardConfig(const std::string& cardId) {
    return Known(FindCardConfig(cardId), cardId);
}

template <class TCard>
std::vector<const TCard*> CardConfigRegistry<TCard>::GetAllCardsConfig() {
    std::vector<const TCard*> all;
    // Cutting the folder off leaves the id: "Tubes/basic_tube" becomes "basic_tube". A path with a
    // further slash finds no card and is left out.
    for (const std::string& path : Runtime::Get<Resources>().List(TCard::Folder, ".json"))
        if (const TCard* config = FindCardConfig(path.substr(TCard::Folder.size())))
            all.push_back(config);
    return all;
}

// The header declares these extern, so a new family needs its line here to link.
template class CardConfigRegistry<AbilityConfig>;
template class CardConfigRegistry<TrapConfig>;
template class CardConfigRegistry<TubeConfig>;

const CardConfig* AllCardConfigRegistry::FindCardConfig(const std::string& id) {
    switch (CardIdentifier::GetCardType(id)) {
    case CardType::Tube: return _tubes.FindCardConfig(id);
    case CardType::Trap: return _traps.FindCardConfig(id);
    // Unknown ids come here as well, and get null from the ability registry.
    default: return _abilities.FindCardConfig(id);
    }
}

const CardConfig& AllCardConfigRegistry::GetCardConfig(const std::string& id) {
    return Known(FindCardConfig(id), id);
}

std::vector<const CardConfig*> AllCardConfigRegistry::GetAllCardsConfig() {
    std::vector<const CardConfig*> all;
    const auto add = [&](const auto& family) { all.insert(all.end(), family.begin(), family.end()); };
    add(_tubes.GetAllCardsConfig());
    add(_abilities.GetAllCardsConfig());
    add(_traps.GetAllCardsConfig());
    return all;
}

} // namespace Velkor
